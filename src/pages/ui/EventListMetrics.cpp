/*
 * Measures the list font and turns its metrics, the spacing and the padding into an
 * EventListLayout that rows and lists in QML read. Font inputs and the desktop text scale rebuild
 * the font and layout through update, which emits both changed and heightsChanged. Line counts,
 * row counts and heights only re-emit heightsChanged, because the layout works those heights out
 * on demand. While QML builds the object, m_building holds everything back until
 * componentComplete.
 */
#include "EventListMetrics.h"

#include "appearance/ui/AppearanceSingletons.h"
#include "appearance/ui/ScaledFont.h"

#include <QFontMetricsF>

EventListMetrics::EventListMetrics(QObject* parent)
    : QObject(parent)
{
    // Without a desktop appearance instance the text scale is read only when an input changes.
    if (DesktopAppearance* desktop = DesktopAppearanceForeign::instance)
        connect(desktop, &DesktopAppearance::textScaleChanged, this, &EventListMetrics::update);
    update();
}

QFont EventListMetrics::listFont(qreal fontSize, qreal scale)
{
    return ScaledFont::font(QString(), fontSize, QFont::Normal, scale);
}

ListFontMetrics EventListMetrics::measure(const QFont& font)
{
    const QFontMetricsF fm(font);
    ListFontMetrics m;
    m.capHeight = fm.capHeight();
    m.ascent = fm.ascent();
    m.lineHeight = fm.lineSpacing();
    // Negated so the descent below the baseline is a negative number.
    m.descent = -fm.descent();
    return m;
}

void EventListMetrics::setFontSize(qreal size)
{
    // A value unchanged within qFuzzyCompare's tolerance emits nothing.
    if (qFuzzyCompare(size, m_fontSize))
        return;
    m_fontSize = size;
    emit inputsChanged();
    update();
}

void EventListMetrics::setVerticalSpacing(qreal spacing)
{
    if (qFuzzyCompare(spacing, m_spacing))
        return;
    m_spacing = spacing;
    emit inputsChanged();
    update();
}

void EventListMetrics::setBulletPadding(qreal padding)
{
    if (qFuzzyCompare(padding, m_padding))
        return;
    m_padding = padding;
    emit inputsChanged();
    update();
}

template <typename T> void EventListMetrics::setLayoutInput(T& field, T value)
{
    if (field == value)
        return;
    field = value;
    emit inputsChanged();
    // These change no measure of the font; only the heights that depend on them.
    if (!m_building)
        emit heightsChanged();
}

void EventListMetrics::setLineCount(int lines)
{
    setLayoutInput(m_lineCount, lines);
}

void EventListMetrics::setListHeight(qreal height)
{
    setLayoutInput(m_listHeight, height);
}

void EventListMetrics::setRowCount(int rows)
{
    setLayoutInput(m_rowCount, rows);
}

void EventListMetrics::setRowsHeight(qreal height)
{
    setLayoutInput(m_rowsHeight, height);
}

void EventListMetrics::componentComplete()
{
    // Cleared first, because update returns early while it is set.
    m_building = false;
    update();
}

void EventListMetrics::update()
{
    // Also called from the constructor: made outside QML, classBegin never runs, so the font is
    // measured at once with the defaults.
    if (m_building)
        return;
    m_font = listFont(m_fontSize, ScaledFont::textScale());
    m_layout = EventListLayout(measure(m_font), m_spacing, m_padding);
    emit changed();
    emit heightsChanged();
}
