#pragma once

#include "MonthEvents.h"
#include "pages/EventListLayout.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <vector>

/// The events of a regular month cell in small type, as one painted picture: for each row
/// the marker band, the bullet in the calendar colour or a task's round check box, and the
/// title wrapped at the row's width, struck out when the task is done, each line on one
/// ruling. Rows stack from the top, by start time and then calendar; the cell cuts them off
/// without a "more" marker, and rows starting below its edge are not laid out at all. The
/// rows only show: the whole cell is one tap area. `mirrored` puts the lead on the right.
class MonthDayList : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MonthEvents* events READ events WRITE setEvents NOTIFY inputsChanged)
    Q_PROPERTY(QDateTime date READ date WRITE setDate NOTIFY inputsChanged)
    /// The colour of the text (and of its strike-out line).
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY inputsChanged)
    /// On a light page a task's check box wears a darker outer ring.
    Q_PROPERTY(bool lightBackground READ lightBackground WRITE setLightBackground NOTIFY inputsChanged)
    Q_PROPERTY(bool mirrored READ mirrored WRITE setMirrored NOTIFY inputsChanged)
    Q_PROPERTY(qreal fontSize READ fontSize WRITE setFontSize NOTIFY inputsChanged)
    Q_PROPERTY(qreal verticalSpacing READ verticalSpacing WRITE setVerticalSpacing NOTIFY inputsChanged)
    Q_PROPERTY(qreal bulletPadding READ bulletPadding WRITE setBulletPadding NOTIFY inputsChanged)
    /// How many events the day has, and how many of them the cell has room to draw.
    Q_PROPERTY(int count READ count NOTIFY rowsLaidOut)
    Q_PROPERTY(int drawnCount READ drawnCount NOTIFY rowsLaidOut)

public:
    explicit MonthDayList(QQuickItem* parent = nullptr);
    ~MonthDayList() override;

    void paint(QPainter* painter) override;

    MonthEvents* events() const { return m_events; }
    void setEvents(MonthEvents* events);
    QDateTime date() const { return m_date; }
    void setDate(const QDateTime& date);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    bool lightBackground() const { return m_light; }
    void setLightBackground(bool light);
    bool mirrored() const { return m_mirrored; }
    void setMirrored(bool mirrored);
    qreal fontSize() const { return m_fontSize; }
    void setFontSize(qreal size);
    qreal verticalSpacing() const { return m_spacing; }
    void setVerticalSpacing(qreal spacing);
    qreal bulletPadding() const { return m_padding; }
    void setBulletPadding(qreal padding);
    int count() const { return m_count; }
    int drawnCount() const { return int(m_rows.size()); }

signals:
    void inputsChanged();
    void rowsLaidOut();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    using Text = MonthEvents::ShapedTitle;

    /// One row the cell has room for, laid out.
    struct Row {
        qreal top = 0;
        EventRowValues values;
        std::shared_ptr<const Text> text;
    };

    void relayout();
    std::shared_ptr<const Text> laidOut(const QString& text, bool struckOut, qreal lineWidth) const;
    void paintRow(QPainter* painter, const Row& row) const;
    void paintCheckbox(QPainter* painter, const QRectF& box, const Row& row) const;
    QRectF fromLeading(const QRectF& r, qreal rowWidth) const;

    QPointer<MonthEvents> m_events;
    QDateTime m_date;
    QColor m_color = Qt::black;
    bool m_light = true;
    bool m_mirrored = false;
    qreal m_fontSize = 10;
    qreal m_spacing = 2;
    qreal m_padding = 2;
    bool m_complete = false;

    QFont m_font;
    EventListLayout m_layout;
    qreal m_rowWidth = 0;
    int m_count = 0;
    std::vector<Row> m_rows;
};
