#include "PageFlipTransform.h"

#include <QMatrix4x4>
#include <QtMath>

void PageFlipTransform::setHinge(Hinge hinge)
{
    if (m_hinge == hinge)
        return;
    m_hinge = hinge;
    emit changed();
    update();
}

void PageFlipTransform::set(double& field, double value)
{
    if (qFuzzyCompare(field, value))
        return;
    field = value;
    emit changed();
    update();
}

void PageFlipTransform::setLift(double lift)
{
    set(m_lift, lift);
}
void PageFlipTransform::setLeafWidth(double width)
{
    set(m_width, width);
}
void PageFlipTransform::setLeafHeight(double height)
{
    set(m_height, height);
}
void PageFlipTransform::setEyeDistance(double distance)
{
    set(m_eyeDistance, qMax(1.0, distance));
}

QTransform PageFlipTransform::mapping() const
{
    if (m_lift == 0)
        return {};
    const double a = qDegreesToRadians(m_lift);
    const double c = qCos(a);
    const double k = qSin(a) / m_eyeDistance;
    // With the hinge through the origin and the leaf on the positive side of the axis, a
    // point at distance d from the hinge rises to height d·sin(a) and lies d·cos(a) out;
    // seen from the eye it scales by D / (D − d·sin(a)) about the hinge's middle.
    QTransform lifted;
    QPointF hingeMiddle;
    switch (m_hinge) {
    case LeftEdge:
        hingeMiddle = QPointF(0, m_height / 2);
        lifted = QTransform(c, 0, -k, 0, 1, 0, 0, 0, 1);
        break;
    case RightEdge:
        hingeMiddle = QPointF(m_width, m_height / 2);
        lifted = QTransform(c, 0, k, 0, 1, 0, 0, 0, 1); // the leaf lies on the negative side
        break;
    case TopEdge:
        hingeMiddle = QPointF(m_width / 2, 0);
        lifted = QTransform(1, 0, 0, 0, c, -k, 0, 0, 1);
        break;
    }
    return QTransform::fromTranslate(-hingeMiddle.x(), -hingeMiddle.y()) * lifted
        * QTransform::fromTranslate(hingeMiddle.x(), hingeMiddle.y());
}

void PageFlipTransform::applyTo(QMatrix4x4* matrix) const
{
    if (m_lift == 0)
        return;
    *matrix *= QMatrix4x4(mapping());
}
