#pragma once

#include <QQuickItem>
#include <QTransform>
#include <QtQml/qqmlregistration.h>

/// Lifts an item like a leaf of paper off the page it lies on, hinged along one of its edges
/// and seen in perspective: the lifted part comes towards the reader and grows. The result
/// stays a flat projective mapping, so every scene graph backend draws it, the software one
/// included.
class PageFlipTransform : public QQuickTransform {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Hinge hinge READ hinge WRITE setHinge NOTIFY changed)
    /// Degrees off the page, towards the reader: 0 flat, 90 on edge.
    Q_PROPERTY(double lift READ lift WRITE setLift NOTIFY changed)
    /// The leaf's size in the item's coordinates.
    Q_PROPERTY(double leafWidth READ leafWidth WRITE setLeafWidth NOTIFY changed)
    Q_PROPERTY(double leafHeight READ leafHeight WRITE setLeafHeight NOTIFY changed)
    /// How far in front of the page the reader's eye is; nearer means a stronger perspective.
    Q_PROPERTY(double eyeDistance READ eyeDistance WRITE setEyeDistance NOTIFY changed)

public:
    enum Hinge { LeftEdge, RightEdge, TopEdge };
    Q_ENUM(Hinge)

    explicit PageFlipTransform(QObject* parent = nullptr)
        : QQuickTransform(parent)
    {
    }

    Hinge hinge() const { return m_hinge; }
    void setHinge(Hinge hinge);
    double lift() const { return m_lift; }
    void setLift(double lift);
    double leafWidth() const { return m_width; }
    void setLeafWidth(double width);
    double leafHeight() const { return m_height; }
    void setLeafHeight(double height);
    double eyeDistance() const { return m_eyeDistance; }
    void setEyeDistance(double distance);

    /// The mapping from the leaf's coordinates to where they appear.
    QTransform mapping() const;
    void applyTo(QMatrix4x4* matrix) const override;

signals:
    void changed();

private:
    void set(double& field, double value);

    Hinge m_hinge = LeftEdge;
    double m_lift = 0;
    double m_width = 0;
    double m_height = 0;
    double m_eyeDistance = 1024;
};
