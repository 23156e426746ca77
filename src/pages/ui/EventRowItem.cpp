#include "EventRowItem.h"

#include "EventListMetrics.h"
#include "EventRowPainting.h"
#include "appearance/ui/AppearanceSingletons.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>
#include <QTextOption>
#include <QtMath>

using EventRowPainting::measuredFont;

EventRowItem::EventRowItem(QQuickItem* parent)
    : DirectPaintedItem(parent)
{
    setActiveFocusOnTab(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    m_text.setCacheEnabled(true);
    if (DesktopAppearance* desktop = DesktopAppearanceForeign::instance)
        connect(desktop, &DesktopAppearance::textScaleChanged, this, &EventRowItem::measure);
}

EventRowItem::~EventRowItem() = default;

void EventRowItem::setEvent(const QVariant& event)
{
    m_event = event;
    emit eventChanged();
}

void EventRowItem::setRowText(const QString& text)
{
    if (text == m_rowText)
        return;
    m_rowText = text;
    emit rowTextChanged();
    layOutText();
}

void EventRowItem::setIsTask(bool task)
{
    if (task == m_isTask)
        return;
    m_isTask = task;
    emit isTaskChanged();
    update();
}

void EventRowItem::setIsCompleted(bool completed)
{
    if (completed == m_isCompleted)
        return;
    m_isCompleted = completed;
    emit isCompletedChanged();
    layOutText();
}

namespace {

template <typename T> bool assign(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

void EventRowItem::setCalendarColor(const QColor& color)
{
    if (assign(m_calendarColor, color)) {
        emit lookChanged();
        update();
    }
}

void EventRowItem::setCalendarRimColor(const QColor& color)
{
    if (assign(m_calendarRimColor, color)) {
        emit lookChanged();
        update();
    }
}

void EventRowItem::setMarkerColor(const QColor& color)
{
    if (assign(m_markerColor, color)) {
        emit lookChanged();
        update();
    }
}

void EventRowItem::setHasMarker(bool marker)
{
    if (assign(m_hasMarker, marker)) {
        emit lookChanged();
        update();
    }
}

void EventRowItem::setColor(const QColor& color)
{
    if (assign(m_color, color)) {
        emit lookChanged();
        update();
    }
}

void EventRowItem::setMirrored(bool mirrored)
{
    if (assign(m_mirrored, mirrored)) {
        emit mirroredChanged();
        layOutText();
    }
}

void EventRowItem::setListMetrics(EventListMetrics* metrics)
{
    if (metrics == m_listMetrics)
        return;
    if (m_listMetrics)
        disconnect(m_listMetrics, nullptr, this, nullptr);
    m_listMetrics = metrics;
    if (metrics) {
        connect(metrics, &EventListMetrics::changed, this, &EventRowItem::measure);
        // The list takes its metrics down with its rows: nothing to lay out again.
        connect(metrics, &QObject::destroyed, this, [this] { m_listMetrics = nullptr; });
    }
    measure();
}

void EventRowItem::setFontSize(qreal size)
{
    if (qFuzzyCompare(size, m_fontSize))
        return;
    m_fontSize = size;
    measure();
}

void EventRowItem::setVerticalSpacing(qreal spacing)
{
    if (qFuzzyCompare(spacing, m_spacing))
        return;
    m_spacing = spacing;
    measure();
}

void EventRowItem::setBulletPadding(qreal padding)
{
    if (qFuzzyCompare(padding, m_padding))
        return;
    m_padding = padding;
    measure();
}

EventListMetrics* EventRowItem::metrics()
{
    if (!m_metrics) {
        m_metrics = new EventListMetrics(this);
        syncMetrics();
    }
    return m_metrics;
}

void EventRowItem::syncMetrics()
{
    if (!m_metrics)
        return;
    m_metrics->setFontSize(m_fontSize);
    m_metrics->setVerticalSpacing(m_spacing);
    m_metrics->setBulletPadding(m_padding);
    m_metrics->setLineCount(m_lineCount);
}

void EventRowItem::componentComplete()
{
    DirectPaintedItem::componentComplete();
    m_complete = true;
    measure();
}

void EventRowItem::measure()
{
    if (!m_complete)
        return;
    if (m_listMetrics) {
        m_fontSize = m_listMetrics->fontSize();
        m_spacing = m_listMetrics->verticalSpacing();
        m_padding = m_listMetrics->bulletPadding();
        m_font = m_listMetrics->font();
        m_layout = m_listMetrics->layout();
    } else {
        const EventRowPainting::MeasuredFont& measured = measuredFont(m_fontSize);
        m_font = measured.font;
        m_layout = EventListLayout(measured.metrics, m_spacing, m_padding);
    }
    syncMetrics();
    emit metricsChanged();
    layOutText();
}

void EventRowItem::layOutText()
{
    if (!m_complete)
        return;
    if (width() <= 0) {
        // Not given its width yet (a list still being laid out): one line until it is. Laid out
        // at no width, every character would take a line of its own.
        m_text.clearLayout();
        applyLayout(1, 0, m_layout.font().ascent);
        return;
    }
    QFont font = m_font;
    font.setStrikeOut(m_isCompleted);
    // The layout's alignment follows the row's direction, not each title's own.
    QTextOption option(m_mirrored ? Qt::AlignRight : Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // As Qt Quick's own text measures, so titles break at the same words.
    option.setUseDesignMetrics(true);
    m_text.clearLayout();
    m_text.setFont(font);
    m_text.setText(m_rowText);
    m_text.setTextOption(option);

    // Every line takes one ruling, whatever its own height.
    const qreal lineWidth = qMax<qreal>(0, width() - textX() - rowTrailingPadding());
    const qreal pitch = m_layout.rowPitch();
    qreal natural = 0;
    m_text.beginLayout();
    for (QTextLine line = m_text.createLine(); line.isValid(); line = m_text.createLine()) {
        line.setLineWidth(lineWidth);
        line.setPosition(QPointF(0, line.lineNumber() * pitch));
        natural = qMax(natural, line.naturalTextWidth());
    }
    m_text.endLayout();
    // Whole pixels, as Qt Quick's own text measures its content.
    natural = qCeil(natural);

    const int lines = qMax(1, m_text.lineCount());
    const qreal ascent = m_text.lineCount() > 0 ? m_text.lineAt(0).ascent() : m_layout.font().ascent;
    applyLayout(lines, natural, ascent);
}

void EventRowItem::applyLayout(int lines, qreal natural, qreal ascent)
{
    setBaselineOffset(m_layout.textTop() + ascent);
    setImplicitHeight(m_layout.rowHeight(lines));
    setImplicitWidth(textX() + natural + rowTrailingPadding());
    if (lines != m_lineCount || !qFuzzyCompare(natural, m_contentWidth)) {
        m_lineCount = lines;
        m_contentWidth = natural;
        syncMetrics();
        emit textLaidOut();
    }
    update();
}

QRectF EventRowItem::fromLeading(const QRectF& r) const
{
    if (!m_mirrored)
        return r;
    return QRectF(width() - r.right(), r.y(), r.width(), r.height());
}

using EventRowPainting::paintBullet;

void EventRowItem::paint(QPainter* painter)
{
    // An own picture lands on whole pixels of the window; drawn with the rest of its
    // position, text and shapes fall on the same pixels as if the window drew them itself
    // (as it does when the row paints straight onto it).
    if (!paintsDirectly()) {
        const QPointF scene = mapToScene(QPointF(0, 0));
        painter->translate(scene.x() - qRound(scene.x()), scene.y() - qRound(scene.y()));
    }

    if (m_hasMarker && m_contentWidth > 0) {
        // Whole pixels wide and tall, as the software renderer fills a plain rectangle.
        const QSizeF size(m_contentWidth, m_layout.textHeight(m_lineCount));
        const QRectF band = fromLeading(QRectF(QPointF(textX(), m_layout.textTop()), size));
        painter->fillRect(QRectF(band.topLeft(), QRectF(QPointF(), size).toAlignedRect().size()), m_markerColor);
    }
    if (!m_isTask) {
        const QRectF dot = fromLeading(m_layout.bulletDotRect());
        painter->save();
        painter->translate(dot.topLeft());
        paintBullet(painter, QRectF(QPointF(0, 0), dot.size()).toAlignedRect(), dot.width() / 2, m_calendarColor,
            m_calendarRimColor);
        painter->restore();
    }
    painter->setPen(m_color);
    const qreal x = m_mirrored ? rowTrailingPadding() : textX();
    m_text.draw(painter, QPointF(x, m_layout.textTop()));
}

void EventRowItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    DirectPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width())
        layOutText();
}

void EventRowItem::itemChange(ItemChange change, const ItemChangeData& value)
{
    DirectPaintedItem::itemChange(change, value);
    if (change == ItemActiveFocusHasChanged && value.boolValue)
        emit focusShown(this);
}

void EventRowItem::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit eventActivated(m_event);
        break;
    case Qt::Key_Space:
        if (m_isTask)
            emit toggleRequested();
        else
            emit eventActivated(m_event);
        break;
    case Qt::Key_Up:
        emit moveFocusRequested(-1);
        break;
    case Qt::Key_Down:
        emit moveFocusRequested(1);
        break;
    default:
        event->ignore();
        return;
    }
    event->accept();
}

void EventRowItem::mousePressEvent(QMouseEvent* event)
{
    m_pressedAt = event->position();
    event->accept();
}

void EventRowItem::mouseReleaseEvent(QMouseEvent* event)
{
    // A tap stays put; a drag belongs to the list, which scrolls.
    const QPointF at = event->position();
    const bool tapped = m_pressedAt && contains(at)
        && (at - *m_pressedAt).manhattanLength() < QGuiApplication::styleHints()->startDragDistance();
    m_pressedAt.reset();
    if (tapped)
        tap(at.x());
}

void EventRowItem::mouseUngrabEvent()
{
    m_pressedAt.reset();
}

void EventRowItem::tap(qreal x)
{
    const qreal fromLeading = m_mirrored ? width() - x : x;
    if (fromLeading < textX()) {
        if (m_isTask)
            emit toggleRequested();
    } else if (fromLeading <= width() - rowTrailingPadding()) {
        emit eventActivated(m_event);
    }
}
