#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class DayEventsModel;

/// One dot of a compact month cell: its square and the colour of its event's calendar.
struct CircleData {
    double xFloat = 0;
    double yFloat = 0;
    double width = 0;
    double height = 0;
    QColor color;
    QString id;
};

/// The events of a compact month cell as dots, one per row of `model`, in the rows' order:
/// sized and placed by `MonthGrid::dotPlacement` for the item's size, each filled with its
/// calendar colour and rimmed with that colour multiplied by a contrast colour (gray on a
/// light background, else white); faded for days outside the month shown. All dots are one
/// painted picture.
class MonthViewDots : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DayEventsModel* model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(bool isSelectedMonth READ isSelectedMonth WRITE setIsSelectedMonth NOTIFY isSelectedMonthChanged)
    Q_PROPERTY(bool lightBackground READ lightBackground WRITE setLightBackground NOTIFY lightBackgroundChanged)
    /// How many dots are drawn (rows beyond the cell are not).
    Q_PROPERTY(int dotCount READ dotCount NOTIFY circlesChanged)

public:
    explicit MonthViewDots(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

    DayEventsModel* model() const { return m_model; }
    void setModel(DayEventsModel* model);
    bool isSelectedMonth() const { return m_isSelectedMonth; }
    void setIsSelectedMonth(bool on);
    bool lightBackground() const { return m_light; }
    void setLightBackground(bool on);
    int dotCount() const { return int(m_circles.size()); }
    const QList<CircleData>& circles() const { return m_circles; }

signals:
    void modelChanged();
    void isSelectedMonthChanged();
    void lightBackgroundChanged();
    void circlesChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void relayout();

    QPointer<DayEventsModel> m_model;
    QList<QMetaObject::Connection> m_connections;
    bool m_isSelectedMonth = true;
    bool m_light = true;
    QList<CircleData> m_circles;
};
