/*
 * Converts an Rgba colour to and from the text form "srgb R G B A", with each component between 0
 * and 1, and reports problems as Error values.
 */
#include "util/ColorArchive.h"

#include <QList>
#include <QLocale>
#include <cmath>
#include <cstdio>

namespace ColorArchive {

namespace {
bool validComponent(double c)
{
    return std::isfinite(c) && c >= 0.0 && c <= 1.0;
}
QByteArray component(double c)
{
    // Shortest round-trip formatting: 0.5 is written as "0.5", and reading it back gives the same
    // double.
    return QByteArray::number(c, 'g', QLocale::FloatingPointShortest);
}
} // namespace

std::variant<QByteArray, Error> archiveColor(const Rgba& color)
{
    for (double c : {color.r, color.g, color.b, color.a})
        if (!validComponent(c))
            return Error{QStringLiteral("component %1 is not a number between 0 and 1").arg(c)};
    return QByteArray("srgb ") + component(color.r) + ' ' + component(color.g) + ' ' + component(color.b) + ' '
        + component(color.a);
}

std::variant<Rgba, Error> unarchiveColor(const QByteArray& bytes)
{
    // simplified trims the ends and collapses runs of whitespace, so "  srgb 1  0 0 1" still
    // splits into exactly five parts.
    const QList<QByteArray> parts = bytes.simplified().split(' ');
    if (parts.size() != 5 || parts.first() != "srgb")
        return Error{QStringLiteral("the data is not a stored colour (expected \"srgb R G B A\")")};
    double values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = parts[i + 1].toDouble(&ok);
        // Text that is not a number fails here, and so do non-finite values and values outside 0
        // to 1. The first bad component ends the parse.
        if (!ok || !validComponent(values[i]))
            return Error{QStringLiteral("component \"%1\" is not a number between 0 and 1")
                             .arg(QString::fromLatin1(parts[i + 1]))};
    }
    return Rgba{values[0], values[1], values[2], values[3]};
}

void logColorError(const Error& error)
{
    // Flushed at once, so the line appears immediately even when stdout is buffered.
    std::fprintf(stdout, "color error %s\n", qPrintable(error.reason));
    std::fflush(stdout);
}

} // namespace ColorArchive
