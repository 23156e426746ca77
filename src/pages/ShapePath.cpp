/*
 * Records an outline as a list of move, line, arc and close elements and writes it out as SVG path
 * data, one command per element joined by spaces, with every number formatted by a
 * locale-independent helper.
 */
#include "pages/ShapePath.h"

#include <QStringList>

void ShapePath::arcTo(QPointF p, double radius)
{
    // A zero or negative radius adds nothing, so the previous point joins the next element
    // directly.
    if (radius > 0)
        elements.append({Element::Kind::ArcTo, p, radius});
}

namespace {
QString number(double v)
{
    // Three decimals are plenty for layout points; never "1e+03" or a locale's decimal comma.
    QString text = QString::number(v, 'f', 3);
    // Trims trailing zeros and then a bare point: 12.500 becomes 12.5, and 3.000 becomes 3.
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    // A small negative such as -0.0004 formats as -0.000, trims to -0 and is written as 0.
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}
} // namespace

QString ShapePath::toSvg() const
{
    QStringList parts;
    for (const Element& e : elements) {
        switch (e.kind) {
        case Element::Kind::MoveTo:
            parts << QStringLiteral("M %1 %2").arg(number(e.to.x()), number(e.to.y()));
            break;
        case Element::Kind::LineTo:
            parts << QStringLiteral("L %1 %2").arg(number(e.to.x()), number(e.to.y()));
            break;
        // The radius fills both radii, so the arc stays circular.
        case Element::Kind::ArcTo:
            // Small arc, sweep flag 1: clockwise on a y-down canvas.
            parts << QStringLiteral("A %1 %1 0 0 1 %2 %3").arg(number(e.radius), number(e.to.x()), number(e.to.y()));
            break;
        case Element::Kind::Close:
            parts << QStringLiteral("Z");
            break;
        }
    }
    return parts.join(QLatin1Char(' '));
}
