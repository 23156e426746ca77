#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class DraftEvent;

/// The check box of a task bound to a draft: a tap flips `checked` and the draft's
/// `isChecked`. Nothing is saved here; the event dialog saves when it closes.
class ReminderCheckboxDraft : public QObject {
    Q_OBJECT
    /// Its own state; the creator sets the draft's completion as the start value.
    Q_PROPERTY(bool checked READ checked WRITE setChecked NOTIFY checkedChanged)
    Q_PROPERTY(DraftEvent* eventEditableObject READ eventEditableObject WRITE setEventEditableObject NOTIFY
            eventEditableObjectChanged)
    /// "#AARRGGBB": the colour of the draft's calendar, red without a calendar or colour.
    Q_PROPERTY(QString color READ color NOTIFY colorChanged)

public:
    explicit ReminderCheckboxDraft(QObject* parent = nullptr);

    bool checked() const { return m_checked; }
    void setChecked(bool checked);
    DraftEvent* eventEditableObject() const { return m_draft; }
    void setEventEditableObject(DraftEvent* draft);
    QString color() const;

    /// The tap: flips `checked` and sets the draft's `isChecked` to the new value.
    Q_INVOKABLE void toggle();
    /// How far the filled dot sits inside a box of `width` × `height`: 0.2 r when checked and
    /// r (nothing visible) when not, plus 1, r being half the smaller side.
    Q_INVOKABLE double dotInset(double width, double height) const;

signals:
    void checkedChanged();
    void eventEditableObjectChanged();
    void colorChanged();

private:
    bool m_checked = false;
    QPointer<DraftEvent> m_draft;
};
