#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

/// An icon glyph framed by a circle, or cut out of a filled disc so that whatever lies behind
/// shows through it. `SymbolIcon` uses it for the symbols the icon font has no framed glyph for.
class FramedSymbol : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString glyph READ glyph WRITE setGlyph NOTIFY glyphChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(bool filled READ filled WRITE setFilled NOTIFY filledChanged)
public:
    explicit FramedSymbol(QQuickItem* parent = nullptr);

    QString glyph() const { return m_glyph; }
    void setGlyph(const QString& glyph);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    bool filled() const { return m_filled; }
    void setFilled(bool filled);

    void paint(QPainter* painter) override;

signals:
    void glyphChanged();
    void colorChanged();
    void filledChanged();

private:
    QString m_glyph;
    QColor m_color = Qt::black;
    bool m_filled = false;
};
