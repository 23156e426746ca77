#pragma once

#include <QList>
#include <QRectF>

/// The measures of a list's font that its layout is built from, in points.
struct ListFontMetrics {
    qreal capHeight = 0; ///< c: height of a capital letter above the baseline
    qreal ascent = 0; ///< a: the font's ascender above the baseline
    qreal lineHeight = 0; ///< h: distance from one line's baseline to the next
    qreal descent = 0; ///< d: the font's descender, negative (below the baseline)
};

/// The geometry of a day's event list on ruled paper, from its font metrics, the vertical
/// spacing s and the bullet padding p. A one-line row is exactly one ruling (h + s) tall and
/// its baseline lies on a ruled line; the bullet sits on that baseline.
///
/// Row coordinates run from the row's leading edge (left in left-to-right layouts) and its
/// top.
class EventListLayout {
public:
    /// The gap between a row's bullet or check box and its text.
    static constexpr qreal leadTextGap = 8;

    EventListLayout() = default;
    EventListLayout(const ListFontMetrics& font, qreal verticalSpacing, qreal bulletPadding);

    const ListFontMetrics& font() const { return m_font; }
    qreal verticalSpacing() const { return m_spacing; }
    qreal bulletPadding() const { return m_padding; }

    /// h + s: the height of a one-line row and the distance between ruled lines.
    qreal rowPitch() const { return m_font.lineHeight + m_spacing; }
    /// Height of the column of rows: the list's height, or more when the rows need more.
    /// `rowsHeight` is what the laid-out rows take, which exceeds rows × pitch only when
    /// titles wrap onto further lines.
    qreal columnHeight(qreal listHeight, int rowCount, qreal rowsHeight = 0) const;
    /// Width of a row in a list `listWidth` wide (one point narrower, centred).
    static qreal rowWidth(qreal listWidth) { return qMax<qreal>(0, listWidth - 1); }
    /// Space kept free on a row's trailing side: s + p + c.
    qreal rowTrailingPadding() const { return m_spacing + m_padding + m_font.capHeight; }
    /// The ruled lines keep this distance from both sides of the list: s + c + p.
    qreal linesInset() const { return m_spacing + m_font.capHeight + m_padding; }

    /// The bullet of an event: a c × c square s from the leading edge whose bottom lies on
    /// the first baseline.
    QRectF bulletRect() const;
    /// The bullet's filled circle: the bullet square less one point on every side.
    QRectF bulletDotRect() const { return bulletRect().adjusted(1, 1, -1, -1); }
    /// The check box of a task: a (c + s) square at the top of the lead, moved down by s / 2.
    QRectF checkboxRect() const;
    /// Width of the lead (bullet or check box with their paddings): s + c + p for both.
    qreal leadWidth() const { return m_spacing + m_font.capHeight + m_padding; }
    /// Where the text starts from the row's leading edge, and its top.
    qreal textX() const { return leadWidth() + leadTextGap; }
    qreal textTop() const { return m_spacing; }
    /// Height of a text of `lines` lines: lines × h plus s between lines.
    qreal textHeight(int lines) const;
    /// Height of a row whose text has `lines` lines: a multiple of the row pitch.
    qreal rowHeight(int lines) const { return textTop() + textHeight(qMax(1, lines)); }

    /// The heights of the ruled lines in a frame `frameHeight` tall: with n = frameHeight / h
    /// rounded down, line i = 1 … n lies at i × (h + s) + d. The lines follow the rows' pitch
    /// while n counts by h alone, so they always reach the bottom of the frame (the later
    /// ones fall below it).
    static QList<qreal> linePositions(qreal frameHeight, qreal lineHeight, qreal spacing, qreal descent);
    QList<qreal> linePositions(qreal frameHeight) const
    {
        return linePositions(frameHeight, m_font.lineHeight, m_spacing, m_font.descent);
    }

private:
    ListFontMetrics m_font;
    qreal m_spacing = 0;
    qreal m_padding = 0;
};
