#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class DraftEvent;

/// The rules of the event editor's rows over one `DraftEvent`: moving the start with the end,
/// the duration shortcuts, the event-or-task switch and its availability, the calendar choice,
/// the recurrence choices and the recurrence end, and the date check and span question of
/// Done. The editor's view binds its rows to these; nothing here saves except `saveInto`.
class EventEditorController : public QObject {
    Q_OBJECT
    Q_PROPERTY(DraftEvent* draft READ draft WRITE setDraft NOTIFY draftChanged)
    /// The user picked an availability in this editor; the task switch leaves it alone then.
    Q_PROPERTY(bool availabilityIsSet READ availabilityIsSet NOTIFY availabilityIsSetChanged)
    /// The whole minutes from start to end (truncated); 0 without both dates.
    Q_PROPERTY(int durationMinutes READ durationMinutes NOTIFY datesChanged)
    Q_PROPERTY(bool endBeforeStart READ endBeforeStart NOTIFY datesChanged)
    /// The custom recurrence choice is selected (starts as the draft's custom recurrence).
    Q_PROPERTY(bool customRecurrenceSelected READ customRecurrenceSelected WRITE setCustomRecurrenceSelected NOTIFY
            recurrenceChanged)
    /// The index of the draft's recurrence in `recurrenceChoices` (0: never, last: custom).
    Q_PROPERTY(int recurrenceChoice READ recurrenceChoice NOTIFY recurrenceChanged)
    /// The date the recurrence end row shows: the rule's end date, else the event's end.
    Q_PROPERTY(QDateTime recurrenceEndShown READ recurrenceEndShown NOTIFY recurrenceChanged)

public:
    /// The span question Done asks for a repeating event.
    enum SpanQuestion { NoQuestion, ChangeWithRecurrence, ChangeWithRecurrenceOnlyAll };
    Q_ENUM(SpanQuestion)

    explicit EventEditorController(QObject* parent = nullptr);

    DraftEvent* draft() const { return m_draft; }
    void setDraft(DraftEvent* draft);
    bool availabilityIsSet() const { return m_availabilityIsSet; }
    int durationMinutes() const;
    bool endBeforeStart() const;
    int recurrenceChoice() const;
    bool customRecurrenceSelected() const { return m_customRecurrenceSelected; }
    void setCustomRecurrenceSelected(bool on);
    QDateTime recurrenceEndShown() const;

    /// The duration shortcuts in minutes, in the order they are shown.
    Q_INVOKABLE static QList<int> durationOptions() { return {10, 15, 20, 30, 60, 120}; }
    /// "10m", "1h", …
    Q_INVOKABLE static QString durationLabel(int minutes);
    /// Sets the end `minutes` after the start.
    Q_INVOKABLE void applyDuration(int minutes);
    /// Sets a new start and moves the end by the same amount, so the duration stays.
    Q_INVOKABLE void moveStart(const QDateTime& start);
    /// The event-or-task switch; before the user picked an availability, a task becomes free
    /// and an event busy.
    Q_INVOKABLE void setIsTask(bool task);
    /// The availability the user picked (0 busy, 1 free).
    Q_INVOKABLE void chooseAvailability(int availability);
    /// Moves the draft to calendar `id`, turning availability on or off as that calendar allows.
    Q_INVOKABLE void chooseCalendar(const QString& id);

    /// The localisation keys of the predefined recurrence choices, "REPEAT_NEVER" first and
    /// "CUSTOM" last.
    Q_INVOKABLE static QStringList recurrenceChoices();
    /// Applies choice `index`: never, a plain rhythm (a dated end stays), or custom (the
    /// rule keeps its values for the recurrence editor).
    Q_INVOKABLE void chooseRecurrence(int index);
    /// The "END_REPEAT" switch: on ends the rule at the date shown, off makes it endless.
    Q_INVOKABLE void setRecurrenceEndOn(bool on);
    /// A date chosen on the recurrence end row.
    Q_INVOKABLE void setRecurrenceEndDate(const QDateTime& date);

    /// Takes the typed URL: the address it parses to, or none when it is no URL.
    Q_INVOKABLE void setUrlText(const QString& text);

    /// Done's date check: an end before the start becomes the start.
    Q_INVOKABLE void fixEndBeforeStart();
    /// What Done must ask before saving into `originalEvent` (an `EventPtr` in a QVariant).
    Q_INVOKABLE int spanQuestion(const QVariant& originalEvent) const;

    /// Writes one diagnostic line: the user tried to swipe or escape a sheet that stays.
    Q_INVOKABLE static void noteDismissAttempt();
    /// Whether the text size scale `textScale` (1: the default size) lays the date rows out
    /// inline with text rows instead of compact pickers: the extra large sizes and beyond.
    Q_INVOKABLE static bool inlineDateRows(qreal textScale);

signals:
    void draftChanged();
    void availabilityIsSetChanged();
    void datesChanged();
    void recurrenceChanged();

private:
    QPointer<DraftEvent> m_draft;
    bool m_availabilityIsSet = false;
    bool m_customRecurrenceSelected = false;
};
