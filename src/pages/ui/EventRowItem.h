#pragma once

#include "appearance/ui/DirectPaintedItem.h"
#include "pages/EventListLayout.h"

#include <QColor>
#include <QFont>
#include <QTextLayout>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

class EventListMetrics;

/// The painted body of one row of a day's event list: the marker band behind the text, the
/// bullet in the calendar colour with its rim (events only: a task's check box is its own
/// item), and the row text wrapped at the row's width, each line on one ruling of the list,
/// struck out when the task is done. A one-line row is one ruling tall and its text stands on
/// the ruled line. `mirrored` puts the lead on the right.
///
/// A week shows seventy of these, so a row is one item laid out once: its text is shaped when
/// its inputs change, never on each frame. Return, Enter and Space activate it (Space toggles
/// a task), Up and Down ask to move to the neighbouring row. A tap (mouse or finger) on a
/// task's lead toggles it; on the text or the free space after it, it activates the row.
class EventRowItem : public DirectPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant event READ event WRITE setEvent NOTIFY eventChanged)
    Q_PROPERTY(QString rowText READ rowText WRITE setRowText NOTIFY rowTextChanged)
    Q_PROPERTY(bool isTask READ isTask WRITE setIsTask NOTIFY isTaskChanged)
    Q_PROPERTY(bool isCompleted READ isCompleted WRITE setIsCompleted NOTIFY isCompletedChanged)
    Q_PROPERTY(QColor calendarColor READ calendarColor WRITE setCalendarColor NOTIFY lookChanged)
    Q_PROPERTY(QColor calendarRimColor READ calendarRimColor WRITE setCalendarRimColor NOTIFY lookChanged)
    Q_PROPERTY(QColor markerColor READ markerColor WRITE setMarkerColor NOTIFY lookChanged)
    Q_PROPERTY(bool hasMarker READ hasMarker WRITE setHasMarker NOTIFY lookChanged)
    /// The colour of the text (and of its strike-out line).
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY lookChanged)
    Q_PROPERTY(bool mirrored READ mirrored WRITE setMirrored NOTIFY mirroredChanged)

    /// The list's metrics: when set, the row takes its font and spacings from them (and the
    /// three below are not used), measured once for the whole list.
    Q_PROPERTY(EventListMetrics* listMetrics READ listMetrics WRITE setListMetrics NOTIFY metricsChanged)
    Q_PROPERTY(qreal fontSize READ fontSize WRITE setFontSize NOTIFY metricsChanged)
    Q_PROPERTY(qreal verticalSpacing READ verticalSpacing WRITE setVerticalSpacing NOTIFY metricsChanged)
    Q_PROPERTY(qreal bulletPadding READ bulletPadding WRITE setBulletPadding NOTIFY metricsChanged)
    /// From the row's leading edge: where the text starts, the free space after it, and the
    /// squares of the bullet and of a task's check box.
    Q_PROPERTY(qreal textX READ textX NOTIFY metricsChanged)
    Q_PROPERTY(qreal rowTrailingPadding READ rowTrailingPadding NOTIFY metricsChanged)
    Q_PROPERTY(QRectF bulletRect READ bulletRect NOTIFY metricsChanged)
    Q_PROPERTY(QRectF checkboxRect READ checkboxRect NOTIFY metricsChanged)
    /// The row's measures as a metrics object, made when first asked for.
    Q_PROPERTY(EventListMetrics* metrics READ metrics CONSTANT)

    /// The lines the text takes, and the width of the widest.
    Q_PROPERTY(int lineCount READ lineCount NOTIFY textLaidOut)
    Q_PROPERTY(qreal contentWidth READ contentWidth NOTIFY textLaidOut)

public:
    explicit EventRowItem(QQuickItem* parent = nullptr);
    ~EventRowItem() override;

    void paint(QPainter* painter) override;

    QVariant event() const { return m_event; }
    void setEvent(const QVariant& event);
    QString rowText() const { return m_rowText; }
    void setRowText(const QString& text);
    bool isTask() const { return m_isTask; }
    void setIsTask(bool task);
    bool isCompleted() const { return m_isCompleted; }
    void setIsCompleted(bool completed);
    QColor calendarColor() const { return m_calendarColor; }
    void setCalendarColor(const QColor& color);
    QColor calendarRimColor() const { return m_calendarRimColor; }
    void setCalendarRimColor(const QColor& color);
    QColor markerColor() const { return m_markerColor; }
    void setMarkerColor(const QColor& color);
    bool hasMarker() const { return m_hasMarker; }
    void setHasMarker(bool marker);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    bool mirrored() const { return m_mirrored; }
    void setMirrored(bool mirrored);

    EventListMetrics* listMetrics() const { return m_listMetrics; }
    void setListMetrics(EventListMetrics* metrics);
    qreal fontSize() const { return m_fontSize; }
    void setFontSize(qreal size);
    qreal verticalSpacing() const { return m_spacing; }
    void setVerticalSpacing(qreal spacing);
    qreal bulletPadding() const { return m_padding; }
    void setBulletPadding(qreal padding);

    const EventListLayout& layout() const { return m_layout; }
    qreal textX() const { return m_layout.textX(); }
    qreal rowTrailingPadding() const { return m_layout.rowTrailingPadding(); }
    QRectF bulletRect() const { return m_layout.bulletRect(); }
    QRectF checkboxRect() const { return m_layout.checkboxRect(); }
    EventListMetrics* metrics();

    int lineCount() const { return m_lineCount; }
    qreal contentWidth() const { return m_contentWidth; }

signals:
    void eventChanged();
    void rowTextChanged();
    void isTaskChanged();
    void isCompletedChanged();
    void lookChanged();
    void mirroredChanged();
    void metricsChanged();
    void textLaidOut();

    void eventActivated(const QVariant& event);
    void toggleRequested();
    /// Up (-1) or Down (+1): the list moves the focus to that row.
    void moveFocusRequested(int step);
    /// The row (or its check box) took the keyboard focus.
    void focusShown(QQuickItem* item);

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    void measure();
    void layOutText();
    /// Takes on the measures of text laid out in `lines` lines, the widest `natural` wide.
    void applyLayout(int lines, qreal natural, qreal ascent);
    void syncMetrics();
    /// `r`, given from the leading edge, in item coordinates.
    void tap(qreal x);

    QVariant m_event;
    QString m_rowText;
    bool m_isTask = false;
    bool m_isCompleted = false;
    bool m_hasMarker = false;
    bool m_mirrored = false;
    QColor m_calendarColor = Qt::red;
    QColor m_calendarRimColor = Qt::darkRed;
    QColor m_markerColor = Qt::transparent;
    QColor m_color = Qt::black;

    qreal m_fontSize = 10;
    qreal m_spacing = 0;
    qreal m_padding = 0;
    QFont m_font;
    EventListLayout m_layout;
    QTextLayout m_text;
    int m_lineCount = 1;
    qreal m_contentWidth = 0;
    bool m_complete = false;
    std::optional<QPointF> m_pressedAt;
    EventListMetrics* m_metrics = nullptr;
    EventListMetrics* m_listMetrics = nullptr;
};
