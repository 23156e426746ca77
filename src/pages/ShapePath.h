#pragma once

#include <QList>
#include <QPointF>
#include <QString>

/// An outline made of straight lines and circular arcs, in the coordinates of the shape that
/// built it. The core has no painter, so the views draw it from its SVG path data.
struct ShapePath {
    struct Element {
        enum class Kind { MoveTo, LineTo, ArcTo, Close };
        Kind kind = Kind::MoveTo;
        /// End point (unused for Close).
        QPointF to;
        /// ArcTo: radius of the circular arc, drawn clockwise in screen coordinates (y down).
        double radius = 0;

        friend bool operator==(const Element&, const Element&) = default;
    };

    QList<Element> elements;

    void moveTo(QPointF p) { elements.append({Element::Kind::MoveTo, p, 0}); }
    void lineTo(QPointF p) { elements.append({Element::Kind::LineTo, p, 0}); }
    /// A clockwise arc of `radius` to `p`; nothing for a radius of 0 (a square corner).
    void arcTo(QPointF p, double radius);
    void close() { elements.append({Element::Kind::Close, {}, 0}); }

    /// SVG path data ("M 10 0 L 90 0 A 10 10 0 0 1 100 10 … Z"), numbers in the C locale.
    QString toSvg() const;

    friend bool operator==(const ShapePath&, const ShapePath&) = default;
};
