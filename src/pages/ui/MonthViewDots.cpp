/*
 * Holds the dots of one compact month cell in m_circles. relayout reads the day's rows from the
 * shared MonthEvents, asks MonthGrid::dotPlacement where dots go at the item's size, and stores
 * one CircleData per placed dot; paint only draws what is stored. A layout is redone on
 * completion, a size change, a new date or source, and each rowsChanged; the selection and
 * background switches only repaint.
 */
#include "MonthViewDots.h"

#include "MonthEvents.h"
#include "pages/MonthGrid.h"

#include <QPainter>

MonthViewDots::MonthViewDots(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void MonthViewDots::setEvents(MonthEvents* events)
{
    if (events == m_events)
        return;
    // Cuts every connection from the old source, so its rowsChanged no longer lays out this cell.
    if (m_events)
        disconnect(m_events, nullptr, this, nullptr);
    m_events = events;
    // Any change of the rows or of what they show places the dots again.
    if (events)
        connect(events, &MonthEvents::rowsChanged, this, &MonthViewDots::relayout);
    relayout();
    emit inputsChanged();
}

void MonthViewDots::setDate(const QDateTime& date)
{
    if (date == m_date)
        return;
    m_date = date;
    relayout();
    emit inputsChanged();
}

void MonthViewDots::setIsSelectedMonth(bool on)
{
    if (on == m_isSelectedMonth)
        return;
    m_isSelectedMonth = on;
    update();
    emit isSelectedMonthChanged();
}

void MonthViewDots::setLightBackground(bool on)
{
    if (on == m_light)
        return;
    m_light = on;
    update();
    emit lightBackgroundChanged();
}

void MonthViewDots::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        relayout();
}

void MonthViewDots::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    relayout();
}

void MonthViewDots::relayout()
{
    // Before completion the size, date and source may be half set; componentComplete lays out
    // afterwards.
    if (!isComponentComplete())
        return;
    QList<CircleData> circles;
    static const QList<EventRowValues> none;
    const QList<EventRowValues>& rows = m_events ? m_events->rowsOn(m_date) : none;
    const int count = int(rows.size());
    if (count > 0) {
        const QList<MonthGrid::Dot> dots = MonthGrid::dotPlacement(width(), height(), count);
        circles.reserve(dots.size());
        for (const MonthGrid::Dot& d : dots)
            circles.append({d.x, d.y, d.size, d.size, rows.at(d.index).calendarColor, QString::number(d.index)});
    }
    // Only the number of dots or rows triggers the signal; dots that merely move, as on a resize,
    // emit nothing, though update still repaints.
    const bool changed = circles.size() != m_circles.size() || count != m_count;
    m_circles = std::move(circles);
    m_count = count;
    // A day without dots (or the dots of a regular page, which lists) paints no picture.
    setFlag(ItemHasContents, !m_circles.isEmpty());
    update();
    if (changed)
        emit circlesChanged();
}

void MonthViewDots::paint(QPainter* painter)
{
    if (m_circles.isEmpty())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    // Days outside the month shown are drawn at 0.3 opacity.
    painter->setOpacity(m_isSelectedMonth ? 1.0 : 0.3);
    const QColor contrast = m_light ? QColor::fromRgbF(0.5f, 0.5f, 0.5f) : QColor(Qt::white);
    for (const CircleData& c : std::as_const(m_circles)) {
        const QRectF rect(c.xFloat, c.yFloat, c.width, c.height);
        // The rim is each channel multiplied by the contrast colour. On a light page, (1, 0.4, 0)
        // gets the rim (0.5, 0.2, 0); on a dark page, white leaves the rim equal to the fill.
        const QColor rim = QColor::fromRgbF(c.color.redF() * contrast.redF(), c.color.greenF() * contrast.greenF(),
            c.color.blueF() * contrast.blueF(), c.color.alphaF());
        painter->setBrush(c.color);
        painter->setPen(QPen(rim, 1));
        painter->drawEllipse(rect);
    }
}
