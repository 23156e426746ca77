#pragma once

#include <QList>
#include <QQuickItem>
#include <functional>

/// The first item named `name` in the tree under `root` (itself included); with `visibleOnly`
/// only among items that are shown.
inline QQuickItem* findItem(QQuickItem* root, const QString& name, bool visibleOnly = false)
{
    if (visibleOnly && !root->isVisible())
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* hit = findItem(child, name, visibleOnly))
            return hit;
    return nullptr;
}

/// The delegates a selection control made (items with a `modelData`), in option order.
inline QList<QQuickItem*> cellsOf(QQuickItem* control)
{
    QList<QQuickItem*> cells;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        for (QQuickItem* child : item->childItems()) {
            if (child->property("modelData").isValid())
                cells.append(child);
            else
                walk(child);
        }
    };
    walk(control);
    return cells;
}
