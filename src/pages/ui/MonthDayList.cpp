/*
 * One painted item for the whole event list of a month's day cell. Setters that change shape or
 * size call relayout, and only the colour and background setters just repaint. relayout takes the
 * day's rows from MonthEvents, measures the font, and places rows in a MonthCellRows until it has
 * no room, getting each text's shape from MonthEvents' shared cache through laidOut. paint draws
 * each row clipped to its own whole pixels, then its check box on top. Nothing is laid out before
 * componentComplete.
 */
#include "MonthDayList.h"

#include "EventRowPainting.h"
#include "MonthEvents.h"
#include "appearance/ui/AppearanceSingletons.h"
#include "pages/MonthCellRows.h"

#include <QPainter>
#include <QTextOption>
#include <QtMath>

namespace {

// Reports whether the value changed, so setters emit and lay out only on a real change.
template <typename T> bool assign(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

MonthDayList::MonthDayList(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    // Fonts are measured per text scale, so a new scale needs a new layout; with no desktop
    // appearance there is nothing to follow.
    if (DesktopAppearance* desktop = DesktopAppearanceForeign::instance)
        connect(desktop, &DesktopAppearance::textScaleChanged, this, &MonthDayList::relayout);
}

MonthDayList::~MonthDayList() = default;

void MonthDayList::setEvents(MonthEvents* events)
{
    if (events == m_events)
        return;
    // Drops every connection to the previous events so its row changes no longer lay this list
    // out.
    if (m_events)
        disconnect(m_events, nullptr, this, nullptr);
    m_events = events;
    if (events)
        connect(events, &MonthEvents::rowsChanged, this, &MonthDayList::relayout);
    emit inputsChanged();
    relayout();
}

void MonthDayList::setDate(const QDateTime& date)
{
    if (assign(m_date, date)) {
        emit inputsChanged();
        relayout();
    }
}

void MonthDayList::setColor(const QColor& color)
{
    if (assign(m_color, color)) {
        emit inputsChanged();
        update();
    }
}

void MonthDayList::setLightBackground(bool light)
{
    if (assign(m_light, light)) {
        emit inputsChanged();
        update();
    }
}

void MonthDayList::setMirrored(bool mirrored)
{
    if (assign(m_mirrored, mirrored)) {
        emit inputsChanged();
        relayout();
    }
}

void MonthDayList::setFontSize(qreal size)
{
    if (assign(m_fontSize, size)) {
        emit inputsChanged();
        relayout();
    }
}

void MonthDayList::setVerticalSpacing(qreal spacing)
{
    if (assign(m_spacing, spacing)) {
        emit inputsChanged();
        relayout();
    }
}

void MonthDayList::setBulletPadding(qreal padding)
{
    if (assign(m_padding, padding)) {
        emit inputsChanged();
        relayout();
    }
}

void MonthDayList::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    m_complete = true;
    relayout();
}

void MonthDayList::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        relayout();
}

void MonthDayList::relayout()
{
    // Until the component is complete, properties arrive in any order; relayout then runs once
    // from componentComplete.
    if (!m_complete)
        return;
    m_rows.clear();
    // A static empty list, so the reference stays valid when there are no events.
    static const QList<EventRowValues> none;
    const QList<EventRowValues>& values = m_events ? m_events->rowsOn(m_date) : none;
    // The count is of every row on the day, including rows that do not fit.
    m_count = int(values.size());

    const EventRowPainting::MeasuredFont& measured = EventRowPainting::measuredFont(m_fontSize);
    m_font = measured.font;
    m_layout = EventListLayout(measured.metrics, m_spacing, m_padding);
    MonthCellRows cell(m_layout, width(), height());
    m_rowWidth = cell.rowWidth();

    const qreal lineWidth = cell.textWidth();
    // Rows stop at the first one the cell has no room for; later rows are not shaped.
    for (qsizetype i = 0; i < values.size() && cell.hasRoom(); ++i) {
        const EventRowValues& v = values.at(i);
        Row row;
        row.values = v;
        row.text = laidOut(v.text, v.isCompleted, lineWidth);
        row.top = cell.place(row.text->lines);
        m_rows.push_back(std::move(row));
    }
    // An empty cell (or the list of a compact page, which shows dots) paints no picture.
    setFlag(ItemHasContents, !m_rows.empty());
    update();
    emit rowsLaidOut();
}

std::shared_ptr<const MonthDayList::Text> MonthDayList::laidOut(
    const QString& text, bool struckOut, qreal lineWidth) const
{
    // The key holds everything that changes the shape: width, pitch, strike-out, direction and
    // font, with the text after a separator. m_events is set here, since the rows came from it.
    const QString key = QString::number(lineWidth) + QLatin1Char(' ') + QString::number(m_layout.rowPitch())
        + QLatin1Char(struckOut ? 's' : '-') + QLatin1Char(m_mirrored ? 'm' : '-') + m_font.key()
        + QLatin1Char('\x1f') + text;
    if (std::shared_ptr<const Text> shared = m_events->shapedTitle(key))
        return shared;

    auto laid = std::make_shared<Text>();
    QTextLayout& layout = laid->layout;
    layout.setCacheEnabled(true);
    laid->contentWidth = EventRowPainting::layOutRowText(layout, text, m_font, struckOut, m_mirrored, lineWidth,
        m_layout.rowPitch());
    // An empty text still counts as one line, so its row is one ruling tall.
    laid->lines = qMax(1, layout.lineCount());

    // Kept in MonthEvents so other cells with the same key reuse this shape.
    m_events->keepShapedTitle(key, laid);
    return laid;
}

QRectF MonthDayList::fromLeading(const QRectF& r, qreal rowWidth) const
{
    if (!m_mirrored)
        return r;
    return QRectF(rowWidth - r.right(), r.y(), r.width(), r.height());
}

void MonthDayList::paint(QPainter* painter)
{
    // The picture lands on whole pixels of the window; drawn with the rest of its position,
    // text and shapes fall on the same pixels as if the window drew them itself.
    const QPointF scene = mapToScene(QPointF(0, 0));
    // The fractional part of the item's scene position: a scene x of 100.4 gives 0.4, and 100.6
    // gives -0.4 since it rounds to 101.
    const QPointF rest(scene.x() - qRound(scene.x()), scene.y() - qRound(scene.y()));
    for (const Row& row : m_rows) {
        const QPointF at(MonthCellRows::rowX, row.top);
        // A row's band, bullet and text end where a picture of the row alone would: on the
        // whole pixels from its rounded position, as tall as the row. The check box is no
        // part of that picture.
        const QPointF rowScene = scene + at;
        // The row's own position is rounded in the scene and taken relative to the rounded origin:
        // origin y 100.4 with a row top of 20.3 gives 120.7, rounded 121, so the clip starts at
        // 21.
        const QRect rowPixels(QPoint(qRound(rowScene.x()) - qRound(scene.x()), qRound(rowScene.y()) - qRound(scene.y())),
            QSize(qRound(m_rowWidth), qRound(m_layout.rowHeight(row.text->lines))));
        painter->save();
        // The clip keeps a row's band and text inside its own pixels.
        painter->setClipRect(rowPixels, Qt::IntersectClip);
        painter->translate(rest + at);
        paintRow(painter, row);
        painter->restore();
        // The check box is drawn after the clip is restored, so it is not cut to the row's pixels.
        if (row.values.isTask) {
            painter->save();
            painter->translate(rest + at);
            paintCheckbox(painter, fromLeading(m_layout.checkboxRect(), m_rowWidth), row);
            painter->restore();
        }
    }
}

void MonthDayList::paintRow(QPainter* painter, const Row& row) const
{
    EventRowPainting::paintRowBody(painter,
        {m_layout, row.text->layout, m_rowWidth, m_mirrored, row.text->lines, row.text->contentWidth, row.values.isTask,
            row.values.hasMarker, row.values.markerColor, row.values.calendarColor, row.values.calendarRimColor, m_color});
}

void MonthDayList::paintCheckbox(QPainter* painter, const QRectF& box, const Row& row) const
{
    // The round check box: a ring in the calendar colour (on a light page a darker ring with
    // the face's ring one point inside), filled to four fifths of its radius when done.
    const QColor none(Qt::transparent);
    const qreal halfSide = qMin(box.width(), box.height()) / 2;
    const auto ring = [&](qreal inset, const QColor& fill, const QColor& rim) {
        const QRectF r = box.adjusted(inset, inset, -inset, -inset);
        // An inset as large as the box leaves nothing to draw.
        if (r.width() <= 0 || r.height() <= 0)
            return;
        painter->save();
        painter->translate(r.topLeft());
        EventRowPainting::paintBullet(painter, QRectF(QPointF(0, 0), r.size()).toAlignedRect(),
            qMin(r.width(), r.height()) / 2, fill, rim);
        painter->restore();
    };
    // On a light page the outer ring takes the darker rim colour and the calendar colour sits one
    // pixel inside it; on a dark page a single ring in the calendar colour.
    ring(0, none, m_light ? row.values.calendarRimColor : row.values.calendarColor);
    const qreal faceInset = m_light ? 1 : 0;
    if (m_light)
        ring(faceInset, none, row.values.calendarColor);
    if (row.values.isCompleted)
        ring(faceInset + halfSide * 0.2 + 1, row.values.calendarColor, row.values.calendarColor);
}
