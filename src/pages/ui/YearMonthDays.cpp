/*
 * Paints one month block of the year page from inputs set by QML. Every setter goes through
 * setInput, which stores the value, schedules a repaint and emits inputsChanged. Inputs that
 * change which days show, or which one is today, also rerun recomputeDays, but only once the
 * component is complete; componentComplete runs it once for everything set during creation.
 * recomputeDays keeps the 42 cell texts and the today index, and paint only reads them.
 */
#include "YearMonthDays.h"

#include "pages/YearLayout.h"
#include "util/DateUtils.h"

#include <QPainter>

YearMonthDays::YearMonthDays(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

QFont YearMonthDays::dayFont()
{
    QFont font(QStringLiteral("Noto Sans"));
    font.setPixelSize(8);
    return font;
}

// A value equal to the stored one changes nothing: no repaint, no signal. When the days are
// recomputed, daysChanged is emitted before inputsChanged.
template <typename T> void YearMonthDays::setInput(T& field, const T& value, bool daysToo)
{
    if (field == value)
        return;
    field = value;
    // While the item is being made its inputs arrive one by one: the days are worked out
    // once, when it is complete.
    if (daysToo && isComponentComplete())
        recomputeDays();
    update();
    emit inputsChanged();
}

void YearMonthDays::setMonth(const QDateTime& month) { setInput(m_month, month, true); }
void YearMonthDays::setFirstWeekday(int weekday) { setInput(m_firstWeekday, weekday, true); }
void YearMonthDays::setDemo(bool demo) { setInput(m_demo, demo, true); }
void YearMonthDays::setToday(const QDateTime& today) { setInput(m_today, today, true); }
// Width, mirroring, height and colours only move or recolour cells, so the texts and today index
// stay as they are.
void YearMonthDays::setColumnWidth(qreal width) { setInput(m_columnWidth, width, false); }
void YearMonthDays::setMirrored(bool mirrored) { setInput(m_mirrored, mirrored, false); }
void YearMonthDays::setCellHeight(qreal height) { setInput(m_cellHeight, height, false); }
void YearMonthDays::setTextColor(const QColor& color) { setInput(m_textColor, color, false); }
void YearMonthDays::setTodayTextColor(const QColor& color) { setInput(m_todayTextColor, color, false); }
void YearMonthDays::setTodayFillColor(const QColor& color) { setInput(m_todayFillColor, color, false); }

void YearMonthDays::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    recomputeDays();
}

void YearMonthDays::recomputeDays()
{
    QStringList texts;
    int todayIndex = -1;
    // An invalid month leaves no texts and a today index of -1, so paint draws nothing.
    if (m_month.isValid()) {
        const int shownMonth = DateUtils::month(m_month);
        const QDateTime first = DateUtils::startOfWeek(DateUtils::startOfMonth(m_month), m_firstWeekday);
        const bool haveToday = m_today.isValid();
        texts.reserve(42);
        // Six rows of seven cover any month: a 31-day month whose first falls in the seventh
        // column fills 6 + 31 = 37 cells.
        for (int i = 0; i < 42; ++i) {
            const QDateTime day = DateUtils::plusDays(first, i);
            if (DateUtils::month(day) != shownMonth) {
                texts << QString();
                continue;
            }
            texts << DateUtils::dayOfMonthText(day);
            // Only the first match counts. Without a valid today, zeros are passed for its year,
            // month and day.
            if (todayIndex < 0
                && YearLayout::isToday(DateUtils::year(day), shownMonth, DateUtils::dayOfMonth(day), m_demo,
                    haveToday ? DateUtils::year(m_today) : 0, haveToday ? DateUtils::month(m_today) : 0,
                    haveToday ? DateUtils::dayOfMonth(m_today) : 0))
                todayIndex = i;
        }
    }
    // An unchanged result emits nothing, so bindings to dayTexts and todayIndex are not
    // re-evaluated.
    if (texts == m_texts && todayIndex == m_todayIndex)
        return;
    m_texts = texts;
    m_todayIndex = todayIndex;
    emit daysChanged();
}

void YearMonthDays::paint(QPainter* painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->setFont(dayFont());
    // The today circle reaches beyond the cells: the item leaves room for it all round.
    painter->translate(circleOverhang, circleOverhang);
    for (int i = 0; i < m_texts.size(); ++i) {
        if (m_texts.at(i).isEmpty())
            continue;
        // For example, i = 9 is row 1, column 2, or column 4 when mirrored.
        const int column = m_mirrored ? 6 - i % 7 : i % 7;
        const QRectF cell(column * m_columnWidth, (i / 7) * m_cellHeight, m_columnWidth, m_cellHeight);
        if (i == m_todayIndex) {
            // For a 20 × 20 cell, d = 26: the circle reaches 3 beyond the cell on each side,
            // matching circleOverhang.
            const qreal d = qMin(cell.width(), cell.height()) + 6;
            painter->setPen(Qt::NoPen);
            painter->setBrush(m_todayFillColor);
            painter->drawEllipse(QRectF(cell.center().x() - d / 2, cell.center().y() - d / 2, d, d));
        }
        painter->setPen(i == m_todayIndex ? m_todayTextColor : m_textColor);
        painter->drawText(cell, Qt::AlignCenter, m_texts.at(i));
    }
}
