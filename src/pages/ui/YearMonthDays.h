#pragma once

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

/// The six week rows of one month block on the year page, as one painted picture: the day
/// numbers of `month` in 8-point type, each centred in its `columnWidth` × `cellHeight` cell
/// from the week holding the first of the month; days of the months around keep their place
/// but are not drawn. Today's number (5 May in demo mode) stands on a filled circle 3 points
/// larger than its cell on every side. A year page shows 504 such cells, hence one picture
/// per month rather than an item per day.
class YearMonthDays : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QDateTime month READ month WRITE setMonth NOTIFY inputsChanged)
    Q_PROPERTY(int firstWeekday READ firstWeekday WRITE setFirstWeekday NOTIFY inputsChanged)
    Q_PROPERTY(bool demo READ demo WRITE setDemo NOTIFY inputsChanged)
    /// The current day; the today rule is evaluated against it.
    Q_PROPERTY(QDateTime today READ today WRITE setToday NOTIFY inputsChanged)
    Q_PROPERTY(qreal columnWidth READ columnWidth WRITE setColumnWidth NOTIFY inputsChanged)
    /// Right to left: the week runs from the right edge.
    Q_PROPERTY(bool mirrored READ mirrored WRITE setMirrored NOTIFY inputsChanged)
    Q_PROPERTY(qreal cellHeight READ cellHeight WRITE setCellHeight NOTIFY inputsChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY inputsChanged)
    Q_PROPERTY(QColor todayTextColor READ todayTextColor WRITE setTodayTextColor NOTIFY inputsChanged)
    Q_PROPERTY(QColor todayFillColor READ todayFillColor WRITE setTodayFillColor NOTIFY inputsChanged)
    /// The cell (0 … 41) wearing the today circle, or -1.
    Q_PROPERTY(int todayIndex READ todayIndex NOTIFY daysChanged)
    /// How far the item reaches beyond its cells on every side (room for the today circle).
    Q_PROPERTY(qreal overhang READ overhang CONSTANT)
    /// The texts drawn, one per cell; empty for the days of other months.
    Q_PROPERTY(QStringList dayTexts READ dayTexts NOTIFY daysChanged)

public:
    /// How far the today circle reaches beyond its cell; the item is larger than its cells
    /// by this much on every side.
    static constexpr qreal circleOverhang = 3;

    explicit YearMonthDays(QQuickItem* parent = nullptr);

    /// The year page's day font: Noto Sans at 8 pixels, regular.
    static QFont dayFont();

    void paint(QPainter* painter) override;

    QDateTime month() const { return m_month; }
    void setMonth(const QDateTime& month);
    int firstWeekday() const { return m_firstWeekday; }
    void setFirstWeekday(int weekday);
    bool demo() const { return m_demo; }
    void setDemo(bool demo);
    QDateTime today() const { return m_today; }
    void setToday(const QDateTime& today);
    qreal columnWidth() const { return m_columnWidth; }
    void setColumnWidth(qreal width);
    bool mirrored() const { return m_mirrored; }
    void setMirrored(bool mirrored);
    qreal cellHeight() const { return m_cellHeight; }
    void setCellHeight(qreal height);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor& color);
    QColor todayTextColor() const { return m_todayTextColor; }
    void setTodayTextColor(const QColor& color);
    QColor todayFillColor() const { return m_todayFillColor; }
    void setTodayFillColor(const QColor& color);
    int todayIndex() const { return m_todayIndex; }
    qreal overhang() const { return circleOverhang; }
    QStringList dayTexts() const { return m_texts; }

protected:
    void componentComplete() override;

signals:
    void inputsChanged();
    void daysChanged();

private:
    template <typename T> void setInput(T& field, const T& value, bool daysToo);
    void recomputeDays();

    QDateTime m_month;
    int m_firstWeekday = 1;
    bool m_demo = false;
    QDateTime m_today;
    qreal m_columnWidth = 20;
    qreal m_cellHeight = 20;
    bool m_mirrored = false;
    QColor m_textColor = Qt::black;
    QColor m_todayTextColor = Qt::white;
    QColor m_todayFillColor = Qt::gray;
    QStringList m_texts;
    int m_todayIndex = -1;
};
