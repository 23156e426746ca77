#pragma once

#include "appearance/ui/DirectPaintedItem.h"

#include <QColor>
#include <QFont>
#include <QtQml/qqmlregistration.h>

/// Ruled lines behind a day's event list: over its whole frame, horizontal hairlines
/// 0.5 points wide in `color`, one under each ruling of the list's rows (at the rows'
/// baselines), for a list set in `font` with `verticalSpacing` between rows. All lines are
/// one painted picture: a week shows seven lists of some thirty lines each.
class VisualTextLines : public DirectPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal verticalSpacing READ verticalSpacing WRITE setVerticalSpacing NOTIFY verticalSpacingChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    /// The heights of the lines drawn, from the top of the item.
    Q_PROPERTY(QList<qreal> lineYs READ lineYs NOTIFY linesChanged)

public:
    static constexpr qreal lineWidth = 0.5;

    explicit VisualTextLines(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

    qreal verticalSpacing() const { return m_spacing; }
    void setVerticalSpacing(qreal spacing);
    QFont font() const { return m_font; }
    void setFont(const QFont& font);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    /// The lines that fall inside the frame (those below it are never seen).
    QList<qreal> lineYs() const;

signals:
    void verticalSpacingChanged();
    void fontChanged();
    void colorChanged();
    void linesChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void measure();

    qreal m_spacing = 0;
    QFont m_font;
    QColor m_color = Qt::gray;
    qreal m_lineHeight = 0;
    qreal m_descent = 0;
};
