#pragma once

#include "MonthEvents.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

/// One dot of a compact month cell: its square and the colour of its event's calendar.
struct CircleData {
    double xFloat = 0;
    double yFloat = 0;
    double width = 0;
    double height = 0;
    QColor color;
    QString id;
};

/// The events of a compact month cell as dots, one per event of `date` in `events` (grouped
/// by calendar colour), in that order:
/// sized and placed by `MonthGrid::dotPlacement` for the item's size, each filled with its
/// calendar colour and rimmed with that colour multiplied by a contrast colour (gray on a
/// light background, else white); faded for days outside the month shown. All dots are one
/// painted picture.
class MonthViewDots : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MonthEvents* events READ events WRITE setEvents NOTIFY inputsChanged)
    Q_PROPERTY(QDateTime date READ date WRITE setDate NOTIFY inputsChanged)
    Q_PROPERTY(bool isSelectedMonth READ isSelectedMonth WRITE setIsSelectedMonth NOTIFY isSelectedMonthChanged)
    Q_PROPERTY(bool lightBackground READ lightBackground WRITE setLightBackground NOTIFY lightBackgroundChanged)
    /// How many events the day has, and how many dots are drawn (rows beyond the cell are not).
    Q_PROPERTY(int count READ count NOTIFY circlesChanged)
    Q_PROPERTY(int dotCount READ dotCount NOTIFY circlesChanged)

public:
    explicit MonthViewDots(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

    MonthEvents* events() const { return m_events; }
    void setEvents(MonthEvents* events);
    QDateTime date() const { return m_date; }
    void setDate(const QDateTime& date);
    bool isSelectedMonth() const { return m_isSelectedMonth; }
    void setIsSelectedMonth(bool on);
    bool lightBackground() const { return m_light; }
    void setLightBackground(bool on);
    int count() const { return m_count; }
    int dotCount() const { return int(m_circles.size()); }
    const QList<CircleData>& circles() const { return m_circles; }

signals:
    void inputsChanged();
    void isSelectedMonthChanged();
    void lightBackgroundChanged();
    void circlesChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void relayout();

    QPointer<MonthEvents> m_events;
    QDateTime m_date;
    int m_count = 0;
    bool m_isSelectedMonth = true;
    bool m_light = true;
    QList<CircleData> m_circles;
};
