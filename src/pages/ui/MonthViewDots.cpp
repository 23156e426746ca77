#include "MonthViewDots.h"

#include "DayEventsModel.h"
#include "calendar/EventStoreSingleton.h"
#include "pages/MonthGrid.h"

#include <QPainter>

MonthViewDots::MonthViewDots(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void MonthViewDots::setModel(DayEventsModel* model)
{
    if (model == m_model)
        return;
    for (const QMetaObject::Connection& c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    m_model = model;
    if (model) {
        // Any change of the rows or of what they show places the dots again.
        m_connections << connect(model, &QAbstractItemModel::modelReset, this, &MonthViewDots::relayout);
        m_connections << connect(model, &QAbstractItemModel::layoutChanged, this, &MonthViewDots::relayout);
        m_connections << connect(model, &QAbstractItemModel::rowsInserted, this, &MonthViewDots::relayout);
        m_connections << connect(model, &QAbstractItemModel::rowsRemoved, this, &MonthViewDots::relayout);
        m_connections << connect(model, &QAbstractItemModel::dataChanged, this, &MonthViewDots::relayout);
    }
    relayout();
    emit modelChanged();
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

void MonthViewDots::relayout()
{
    QList<CircleData> circles;
    const int count = m_model ? m_model->rowCount() : 0;
    if (count > 0) {
        const QList<MonthGrid::Dot> dots = MonthGrid::dotPlacement(width(), height(), count);
        circles.reserve(dots.size());
        for (const MonthGrid::Dot& d : dots) {
            const QColor color = m_model->data(m_model->index(d.index), DayEventsModel::CalendarColorRole).value<QColor>();
            circles.append({d.x, d.y, d.size, d.size, color, QString::number(d.index)});
        }
    }
    const bool countChanged = circles.size() != m_circles.size();
    m_circles = std::move(circles);
    update();
    if (countChanged)
        emit circlesChanged();
}

void MonthViewDots::paint(QPainter* painter)
{
    if (m_circles.isEmpty())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setOpacity(m_isSelectedMonth ? 1.0 : 0.3);
    const QColor contrast = m_light ? QColor::fromRgbF(0.5f, 0.5f, 0.5f) : QColor(Qt::white);
    for (const CircleData& c : std::as_const(m_circles)) {
        const QRectF rect(c.xFloat, c.yFloat, c.width, c.height);
        const QColor rim = QColor::fromRgbF(c.color.redF() * contrast.redF(), c.color.greenF() * contrast.greenF(),
            c.color.blueF() * contrast.blueF(), c.color.alphaF());
        painter->setBrush(c.color);
        painter->setPen(QPen(rim, 1));
        painter->drawEllipse(rect);
    }
}
