#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

class QQuickWindow;

/// Waits until nothing in a window is still loading (pictures, loaders), then writes the
/// window's content to a PNG and reports the result.
class ScreenshotRenderer : public QObject {
    Q_OBJECT
public:
    ScreenshotRenderer(QQuickWindow* window, QString outputFile, QObject* parent = nullptr);
    /// Besides the pictures and loaders, waits until `ready` says so (for instance until the
    /// calendar store has answered); gives up after 20 seconds like for pictures.
    void setReadyCheck(std::function<bool()> ready) { m_ready = std::move(ready); }
    /// Before writing, turns the page in view forward by `fraction` of a turn and holds it
    /// there, as a finger would in the middle of a turn.
    void setMidTurn(double fraction) { m_midTurn = fraction; }
    /// Before writing, opens the dialog of the event with identifier `uid` from the first
    /// visible day list that shows it.
    void setOpenEvent(const QString& uid) { m_openEventUid = uid; }
    /// With `setOpenEvent`, opens the dialog's editor too.
    void setOpenEditor(bool open) { m_openEditor = open; }
    /// Before writing, opens the new-event editor for `day` from the first visible day list.
    void setNewEvent(const QDate& day) { m_newEventDay = day; }
    /// In the editor, opens the start's "date" or "time" picker (the inline pickers for large
    /// text).
    void setEditorPicker(const QString& picker) { m_editorPicker = picker; }
    /// Before writing, types `text` into the search tab's field and waits for the search to
    /// walk its whole period.
    void setSearch(const QString& text) { m_searchText = text; }
    /// Before writing, shows the recurrence row (`part` "recurrence"), the alert rows
    /// ("alerts"), the attendee section ("attendees") or the contact picker over it
    /// ("contacts") of a draft of the event `uid` over the window; for the recurrence, its
    /// predefined choices open, and with `frequency` 0 … 3 the full editor on that frequency.
    void setOpenEventPart(const QString& uid, const QString& part, int frequency = -1)
    {
        m_openEventUid = uid;
        m_eventPart = part;
        m_recurrenceFrequency = frequency;
    }
    void start();

    /// True when no Image or Loader in the window's item tree is still loading.
    static bool isSettled(QQuickWindow* window);

signals:
    void finished(bool ok);

private:
    void poll();
    bool holdMidTurn();
    bool openEventDialog();
    bool openNewEvent();
    bool openEditorPicker(const QString& picker);
    /// Types the search text into the visible search view; false when there is none.
    bool startSearch();

    QQuickWindow* m_window;
    QString m_outputFile;
    std::function<bool()> m_ready;
    QTimer m_timer;
    int m_settledPolls = 0;
    int m_polls = 0;
    double m_midTurn = 0;
    bool m_midTurnHeld = false;
    QString m_openEventUid;
    QString m_eventPart;
    int m_recurrenceFrequency = -1;
    bool m_openEventDone = false;
    bool m_openEditor = false;
    QDate m_newEventDay;
    QString m_editorPicker;
    QString m_searchText;
    QObject* m_searchView = nullptr;
};
