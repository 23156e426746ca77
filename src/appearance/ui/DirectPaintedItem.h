#pragma once

#include <QQuickPaintedItem>

/// A painted item that, under the software scene graph, paints straight onto the window
/// instead of into a picture of its own that is then copied onto the window. A page shows
/// dozens of painted rows and rulings: each own picture would be allocated, cleared, painted
/// and copied again on every first frame. Other scene graphs paint as any QQuickPaintedItem.
///
/// paint() gets a painter whose transform already holds the item's place in the window
/// (fractions of a pixel included) when `paintsDirectly()` is true; it must draw inside the
/// item's bounds, which clip it in both modes.
class DirectPaintedItem : public QQuickPaintedItem {
    Q_OBJECT
public:
    explicit DirectPaintedItem(QQuickItem* parent = nullptr);

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    /// True while paint() draws straight onto the window.
    bool paintsDirectly() const { return m_paintsDirectly; }

private:
    friend class DirectPaintNode;
    bool m_paintsDirectly = false;
};
