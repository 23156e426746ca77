/*
 * Paints one event row as a Quick item and turns keys and taps into activation, toggle and
 * focus-move signals. Its geometry comes from an EventListLayout, taken from a shared
 * EventListMetrics when listMetrics is set, or else built from the row's own font size, spacing
 * and padding. measure refreshes that layout; layOutText wraps the row text to the current width;
 * applyLayout then sets the implicit size and baseline. A private EventListMetrics made on demand
 * by `metrics()` mirrors the row's inputs and line count. Nothing is laid out before
 * componentComplete.
 */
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
    // Tab reaches each row; Up and Down move on through moveFocusRequested.
    setActiveFocusOnTab(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    m_text.setCacheEnabled(true);
    if (DesktopAppearance* desktop = DesktopAppearanceForeign::instance)
        connect(desktop, &DesktopAppearance::textScaleChanged, this, &EventRowItem::measure);
}

EventRowItem::~EventRowItem() = default;

// No equality check: every assignment emits eventChanged.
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
    // The task flag changes only the painting, not the text layout.
    update();
}

void EventRowItem::setIsCompleted(bool completed)
{
    if (completed == m_isCompleted)
        return;
    m_isCompleted = completed;
    emit isCompletedChanged();
    // The completed flag goes into layOutRowText, so the lines may change.
    layOutText();
}

namespace {

// Returns whether the value changed, so each setter emits and repaints only then.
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
    // Drops every connection from the old metrics, the destroyed handler included.
    if (m_listMetrics)
        disconnect(m_listMetrics, nullptr, this, nullptr);
    m_listMetrics = metrics;
    if (metrics) {
        // A font or spacing change in the list remeasures this row.
        connect(metrics, &EventListMetrics::changed, this, &EventRowItem::measure);
        // The list takes its metrics down with its rows: nothing to lay out again.
        connect(metrics, &QObject::destroyed, this, [this] { m_listMetrics = nullptr; });
    }
    // Takes the list's font and layout at once, or the row's own when metrics is null.
    measure();
}

void EventRowItem::setFontSize(qreal size)
{
    if (qFuzzyCompare(size, m_fontSize))
        return;
    m_fontSize = size;
    // With listMetrics set, measure overwrites this with the list's size, so the row's own inputs
    // matter only without one.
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
    // Made on first request and parented to the row; syncMetrics keeps it current from then on.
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
        // The measured font is looked up by size alone; spacing and padding are applied here.
        const EventRowPainting::MeasuredFont& measured = measuredFont(m_fontSize);
        m_font = measured.font;
        m_layout = EventListLayout(measured.metrics, m_spacing, m_padding);
    }
    // Keeps the private metrics in step, including values just taken from the list.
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
        // No natural width, and the font's ascent for the baseline.
        applyLayout(1, 0, m_layout.font().ascent);
        return;
    }
    // Clamped at 0 so a row narrower than its lead and padding gets no negative line width.
    const qreal lineWidth = qMax<qreal>(0, width() - textX() - rowTrailingPadding());
    const qreal natural = EventRowPainting::layOutRowText(m_text, m_rowText, m_font, m_isCompleted, m_mirrored,
        lineWidth, m_layout.rowPitch());

    // At least one line, so an empty text still takes one row height.
    const int lines = qMax(1, m_text.lineCount());
    const qreal ascent = m_text.lineCount() > 0 ? m_text.lineAt(0).ascent() : m_layout.font().ascent;
    applyLayout(lines, natural, ascent);
}

void EventRowItem::applyLayout(int lines, qreal natural, qreal ascent)
{
    setBaselineOffset(m_layout.textTop() + ascent);
    setImplicitHeight(m_layout.rowHeight(lines));
    setImplicitWidth(textX() + natural + rowTrailingPadding());
    // textLaidOut fires only when the line count or natural width changed; the repaint below runs
    // every time.
    if (lines != m_lineCount || !qFuzzyCompare(natural, m_contentWidth)) {
        m_lineCount = lines;
        m_contentWidth = natural;
        syncMetrics();
        emit textLaidOut();
    }
    update();
}

void EventRowItem::paint(QPainter* painter)
{
    // An own picture lands on whole pixels of the window; drawn with the rest of its
    // position, text and shapes fall on the same pixels as if the window drew them itself
    // (as it does when the row paints straight onto it).
    if (!paintsDirectly()) {
        const QPointF scene = mapToScene(QPointF(0, 0));
        // Shifts by the fractional part of the scene position: at x 10.3 the picture sits at 10,
        // so the painter moves 0.3.
        painter->translate(scene.x() - qRound(scene.x()), scene.y() - qRound(scene.y()));
    }

    EventRowPainting::paintRowBody(painter,
        {m_layout, m_text, width(), m_mirrored, m_lineCount, m_contentWidth, m_isTask, m_hasMarker, m_markerColor,
            m_calendarColor, m_calendarRimColor, m_color});
}

void EventRowItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    DirectPaintedItem::geometryChange(newGeometry, oldGeometry);
    // Only the width affects wrapping; a change of height or position does not lay the text out
    // again.
    if (newGeometry.width() != oldGeometry.width())
        layOutText();
}

void EventRowItem::itemChange(ItemChange change, const ItemChangeData& value)
{
    DirectPaintedItem::itemChange(change, value);
    // Emitted when focus is gained, never when it is lost.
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
        // Space toggles a task but opens any other event, as Return does.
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
        // Other keys stay unaccepted, so they propagate to the parent items.
        event->ignore();
        return;
    }
    event->accept();
}

void EventRowItem::mousePressEvent(QMouseEvent* event)
{
    m_pressedAt = event->position();
    // Accepting the press makes this item the grabber, so it receives the release.
    event->accept();
}

void EventRowItem::mouseReleaseEvent(QMouseEvent* event)
{
    // A tap stays put; a drag belongs to the list, which scrolls.
    const QPointF at = event->position();
    // A tap needs a recorded press, a release inside the row and movement under the drag distance:
    // with a distance of 10, moving 4 across and 3 down (7) still taps.
    const bool tapped = m_pressedAt && contains(at)
        && (at - *m_pressedAt).manhattanLength() < QGuiApplication::styleHints()->startDragDistance();
    m_pressedAt.reset();
    if (tapped)
        tap(at.x());
}

void EventRowItem::mouseUngrabEvent()
{
    // Losing the grab forgets the press, so a later release cannot count as a tap.
    m_pressedAt.reset();
}

void EventRowItem::tap(qreal x)
{
    // Measured from the leading edge, so mirroring swaps the zones: in a mirrored row 200 wide, x
    // 190 lies 10 from the leading edge.
    const qreal fromLeading = m_mirrored ? width() - x : x;
    // The lead area before the text toggles tasks and does nothing for events; a tap in the
    // trailing padding does nothing.
    if (fromLeading < textX()) {
        if (m_isTask)
            emit toggleRequested();
    } else if (fromLeading <= width() - rowTrailingPadding()) {
        emit eventActivated(m_event);
    }
}
