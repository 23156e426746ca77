#pragma once

#include "pages/EventListLayout.h"

#include <QFont>
#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

/// The measures of a day's event list in QML, taken from its real font: Noto Sans of
/// regular weight at `fontSize` scaled by the desktop's text scale (as `ScaledFont` sets it),
/// with its cap height c, ascent a, line spacing h and descent d. Rows and ruled lines lay
/// themselves out from these, so a one-line row is one ruling tall and sits on its line.
class EventListMetrics : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(qreal fontSize READ fontSize WRITE setFontSize NOTIFY inputsChanged)
    Q_PROPERTY(qreal verticalSpacing READ verticalSpacing WRITE setVerticalSpacing NOTIFY inputsChanged)
    Q_PROPERTY(qreal bulletPadding READ bulletPadding WRITE setBulletPadding NOTIFY inputsChanged)
    /// For a row: how many lines its text takes.
    Q_PROPERTY(int lineCount READ lineCount WRITE setLineCount NOTIFY inputsChanged)
    /// For a list: its height, its number of rows and the height its laid-out rows take.
    Q_PROPERTY(qreal listHeight READ listHeight WRITE setListHeight NOTIFY inputsChanged)
    Q_PROPERTY(int rowCount READ rowCount WRITE setRowCount NOTIFY inputsChanged)
    Q_PROPERTY(qreal rowsHeight READ rowsHeight WRITE setRowsHeight NOTIFY inputsChanged)

    Q_PROPERTY(QFont font READ font NOTIFY changed)
    Q_PROPERTY(qreal capHeight READ capHeight NOTIFY changed)
    Q_PROPERTY(qreal ascent READ ascent NOTIFY changed)
    Q_PROPERTY(qreal lineHeight READ lineHeight NOTIFY changed)
    /// Negative: below the baseline.
    Q_PROPERTY(qreal descent READ descent NOTIFY changed)
    Q_PROPERTY(qreal rowPitch READ rowPitch NOTIFY changed)
    Q_PROPERTY(qreal rowTrailingPadding READ rowTrailingPadding NOTIFY changed)
    Q_PROPERTY(qreal linesInset READ linesInset NOTIFY changed)
    Q_PROPERTY(qreal leadWidth READ leadWidth NOTIFY changed)
    Q_PROPERTY(qreal textX READ textX NOTIFY changed)
    Q_PROPERTY(qreal textTop READ textTop NOTIFY changed)
    Q_PROPERTY(QRectF bulletRect READ bulletRect NOTIFY changed)
    Q_PROPERTY(QRectF bulletDotRect READ bulletDotRect NOTIFY changed)
    Q_PROPERTY(QRectF checkboxRect READ checkboxRect NOTIFY changed)
    /// The height of a row of `lineCount` lines, and of its text.
    Q_PROPERTY(qreal rowHeight READ rowHeight NOTIFY heightsChanged)
    Q_PROPERTY(qreal textHeight READ textHeight NOTIFY heightsChanged)
    /// The height of the list's column of rows.
    Q_PROPERTY(qreal columnHeight READ columnHeight NOTIFY heightsChanged)

public:
    explicit EventListMetrics(QObject* parent = nullptr);

    /// The list font at `fontSize` points for the text scale `scale`.
    static QFont listFont(qreal fontSize, qreal scale);
    /// The metrics the layout needs, measured on `font`.
    static ListFontMetrics measure(const QFont& font);

    qreal fontSize() const { return m_fontSize; }
    void setFontSize(qreal size);
    qreal verticalSpacing() const { return m_spacing; }
    void setVerticalSpacing(qreal spacing);
    qreal bulletPadding() const { return m_padding; }
    void setBulletPadding(qreal padding);

    // Made in QML, the font is measured once all three inputs are set.
    void classBegin() override { m_building = true; }
    void componentComplete() override;

    const EventListLayout& layout() const { return m_layout; }
    QFont font() const { return m_font; }
    qreal capHeight() const { return m_layout.font().capHeight; }
    qreal ascent() const { return m_layout.font().ascent; }
    qreal lineHeight() const { return m_layout.font().lineHeight; }
    qreal descent() const { return m_layout.font().descent; }
    qreal rowPitch() const { return m_layout.rowPitch(); }
    qreal rowTrailingPadding() const { return m_layout.rowTrailingPadding(); }
    qreal linesInset() const { return m_layout.linesInset(); }
    qreal leadWidth() const { return m_layout.leadWidth(); }
    qreal textX() const { return m_layout.textX(); }
    qreal textTop() const { return m_layout.textTop(); }
    QRectF bulletRect() const { return m_layout.bulletRect(); }
    QRectF bulletDotRect() const { return m_layout.bulletDotRect(); }
    QRectF checkboxRect() const { return m_layout.checkboxRect(); }

    int lineCount() const { return m_lineCount; }
    void setLineCount(int lines);
    qreal listHeight() const { return m_listHeight; }
    void setListHeight(qreal height);
    int rowCount() const { return m_rowCount; }
    void setRowCount(int rows);
    qreal rowsHeight() const { return m_rowsHeight; }
    void setRowsHeight(qreal height);
    qreal rowHeight() const { return m_layout.rowHeight(m_lineCount); }
    qreal textHeight() const { return m_layout.textHeight(qMax(1, m_lineCount)); }
    qreal columnHeight() const { return m_layout.columnHeight(m_listHeight, m_rowCount, m_rowsHeight); }

signals:
    void inputsChanged();
    /// The font or the spacings changed: every measure.
    void changed();
    /// Only the heights that follow the number of lines or rows.
    void heightsChanged();

private:
    void update();
    template <typename T> void setLayoutInput(T& field, T value);

    bool m_building = false;
    qreal m_fontSize = 10;
    qreal m_spacing = 2;
    qreal m_padding = 2;
    int m_lineCount = 1;
    qreal m_listHeight = 0;
    int m_rowCount = 0;
    qreal m_rowsHeight = 0;
    QFont m_font;
    EventListLayout m_layout;
};
