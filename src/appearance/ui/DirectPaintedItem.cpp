#include "DirectPaintedItem.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRenderNode>
#include <QSGRendererInterface>

/// Paints its item with the software scene graph's own painter, in the item's place.
class DirectPaintNode : public QSGRenderNode {
public:
    explicit DirectPaintNode(DirectPaintedItem* item)
        : m_item(item)
    {
    }

    StateFlags changedStates() const override { return {}; }
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return QRectF(0, 0, m_item->width(), m_item->height()); }

    void render(const RenderState* state) override
    {
        QQuickWindow* window = m_item->window();
        if (!window)
            return;
        auto* painter = static_cast<QPainter*>(
            window->rendererInterface()->getResource(window, QSGRendererInterface::PainterResource));
        if (!painter || !painter->isActive())
            return;
        // The part of the window to paint: the item's visible part, empty when the clip of an
        // item above (a scrolled list) hides it all. It is in window coordinates, so it is set
        // before the item's transform.
        const QRegion* clip = state->clipRegion();
        if (!clip || clip->isEmpty())
            return;
        painter->save();
        painter->setClipRegion(*clip, Qt::ReplaceClip);
        painter->setTransform(matrix()->toTransform());
        painter->setClipRect(rect(), Qt::IntersectClip);
        painter->setOpacity(inheritedOpacity());
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        // As QQuickPaintedItem sets up the painter of its own picture.
        painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform, m_item->antialiasing());
        painter->setRenderHint(QPainter::TextAntialiasing, true);
        m_item->m_paintsDirectly = true;
        m_item->paint(painter);
        m_item->m_paintsDirectly = false;
        painter->restore();
    }

private:
    DirectPaintedItem* m_item;
};

DirectPaintedItem::DirectPaintedItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
}

QSGNode* DirectPaintedItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data)
{
    const bool software = window() && window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    if (!software)
        return QQuickPaintedItem::updatePaintNode(oldNode, data);
    if (width() <= 0 || height() <= 0) {
        delete oldNode;
        return nullptr;
    }
    auto* node = oldNode && oldNode->type() == QSGNode::RenderNodeType ? static_cast<DirectPaintNode*>(oldNode)
                                                                       : nullptr;
    if (!node) {
        delete oldNode;
        node = new DirectPaintNode(this);
    }
    node->markDirty(QSGNode::DirtyMaterial);
    return node;
}
