/*
 * Keeps four title-bar colours in step with a theme and two flags. Any input change, or the
 * theme's own changed signal, recomputes them from dayTitleBarColors, resolved for the theme's
 * appearance, and emits colorsChanged.
 */
#include "DayTitleBarStyle.h"

#include "pages/DayTitleBarRules.h"

DayTitleBarStyle::DayTitleBarStyle(QObject* parent)
    : QObject(parent)
{
}

void DayTitleBarStyle::setTheme(ActiveTheme* theme)
{
    if (theme == m_theme)
        return;
    // Drops every connection from the old theme, so it no longer triggers recomputes.
    if (m_theme)
        disconnect(m_theme, nullptr, this, nullptr);
    m_theme = theme;
    if (m_theme)
        connect(m_theme, &ActiveTheme::changed, this, &DayTitleBarStyle::recompute);
    // The input signal goes first; the colours follow through recompute.
    emit inputsChanged();
    recompute();
}

void DayTitleBarStyle::setIsToday(bool v)
{
    if (v == m_isToday)
        return;
    m_isToday = v;
    emit inputsChanged();
    recompute();
}

void DayTitleBarStyle::setOutline(bool v)
{
    if (v == m_outline)
        return;
    m_outline = v;
    emit inputsChanged();
    recompute();
}

void DayTitleBarStyle::recompute()
{
    // Without a theme the colours keep their last values, or stay invalid QColors if no theme was
    // ever set.
    if (!m_theme)
        return;
    const DayTitleBarColors c = dayTitleBarColors(m_theme->record(), m_isToday, m_outline);
    const Appearance appearance = m_theme->appearance();
    m_fill = ActiveTheme::toQColor(c.fill.resolved(appearance));
    m_stroke = ActiveTheme::toQColor(c.stroke.resolved(appearance));
    m_text = ActiveTheme::toQColor(c.text.resolved(appearance));
    m_plus = ActiveTheme::toQColor(c.plus.resolved(appearance));
    emit colorsChanged();
}
