/*
 * Keeps a task check box's checked flag in step with the draft it edits. toggle flips the flag and
 * writes it to the draft. The colour follows the draft's calendar through calendarChanged. Until
 * setEventEditableObject is given a draft, toggle changes only the flag.
 */
#include "event/ReminderCheckboxDraft.h"

#include "event/DraftEvent.h"
#include "util/Rgba.h"

#include <algorithm>

ReminderCheckboxDraft::ReminderCheckboxDraft(QObject* parent)
    : QObject(parent)
{
}

void ReminderCheckboxDraft::setChecked(bool checked)
{
    if (m_checked == checked)
        return;
    m_checked = checked;
    emit checkedChanged();
}

void ReminderCheckboxDraft::setEventEditableObject(DraftEvent* draft)
{
    if (m_draft == draft)
        return;
    // Dropping every connection from the old draft stops its calendar changes from emitting
    // colorChanged here.
    if (m_draft)
        disconnect(m_draft, nullptr, this, nullptr);
    m_draft = draft;
    if (m_draft)
        connect(m_draft, &DraftEvent::calendarChanged, this, &ReminderCheckboxDraft::colorChanged);
    emit eventEditableObjectChanged();
    emit colorChanged();
}

QString ReminderCheckboxDraft::color() const
{
    const QString c = m_draft ? m_draft->calendarColor() : QString();
    // An empty calendar colour, or no draft, falls back to opaque red.
    return c.isEmpty() ? Rgba::fromBytes(255, 0, 0).toArgbHex() : c;
}

void ReminderCheckboxDraft::toggle()
{
    setChecked(!m_checked);
    if (m_draft)
        m_draft->setIsChecked(m_checked);
}

double ReminderCheckboxDraft::dotInset(double width, double height) const
{
    const double r = std::min(width, height) / 2;
    // For example, a 40 × 30 box gives r = 15, so the inset is 4 when checked and 16 when
    // unchecked.
    return (m_checked ? 0.2 * r : r) + 1;
}
