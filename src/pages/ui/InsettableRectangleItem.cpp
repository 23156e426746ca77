/*
 * A QML hit area whose outline and containment come from an InsettableRectangle built from its
 * four insets over its current size. Every inset setter goes through setInset, which changes the
 * field and announces both the insets and the path; a change of size announces only the path.
 */
#include "InsettableRectangleItem.h"

#include "pages/InsettableRectangle.h"

InsettableRectangleItem::InsettableRectangleItem(QQuickItem* parent)
    : QQuickItem(parent)
{
}

void InsettableRectangleItem::setInset(qreal& field, qreal v)
{
    // Setting the same value emits nothing.
    if (field == v)
        return;
    field = v;
    emit insetsChanged();
    emit pathChanged();
}

void InsettableRectangleItem::setTopInset(qreal v) { setInset(m_top, v); }
void InsettableRectangleItem::setLeadingInset(qreal v) { setInset(m_leading, v); }
void InsettableRectangleItem::setBottomInset(qreal v) { setInset(m_bottom, v); }
void InsettableRectangleItem::setTrailingInset(qreal v) { setInset(m_trailing, v); }

QString InsettableRectangleItem::path() const
{
    // Built afresh on each read from the current insets and size.
    return InsettableRectangle{{m_top, m_leading, m_bottom, m_trailing}}.path(QRectF(0, 0, width(), height())).toSvg();
}

bool InsettableRectangleItem::contains(const QPointF& point) const
{
    return InsettableRectangle{{m_top, m_leading, m_bottom, m_trailing}}.contains(QRectF(0, 0, width(), height()),
                                                                                   point);
}

void InsettableRectangleItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A move alone keeps the path: it is in the item's own coordinates.
    if (newGeometry.size() != oldGeometry.size())
        emit pathChanged();
}
