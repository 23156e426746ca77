/*
 * Converts Rgba to and from hex text. Output clamps each component to 0…1 and rounds it to the
 * nearest byte; input accepts three digit lengths.
 */
#include "util/Rgba.h"

#include <algorithm>
#include <cmath>

namespace {
// For example, 0.5 gives 127.5, which lround makes 128 (hex "80"); -0.2 clamps to 0.
int to8(double c)
{
    return int(std::lround(std::clamp(c, 0.0, 1.0) * 255.0));
}
} // namespace

QString Rgba::toArgbHex() const
{
    return QStringLiteral("#%1%2%3%4")
        .arg(to8(a), 2, 16, QLatin1Char('0'))
        .arg(to8(r), 2, 16, QLatin1Char('0'))
        .arg(to8(g), 2, 16, QLatin1Char('0'))
        .arg(to8(b), 2, 16, QLatin1Char('0'));
}

// `out` is only written when every digit parses, so a false return leaves it as it was.
bool Rgba::fromHex(const QString& text, Rgba& out)
{
    QString t = text.trimmed();
    if (!t.startsWith(QLatin1Char('#')))
        return false;
    t = t.mid(1);
    bool ok = true;
    auto hex = [&](const QString& part) {
        bool partOk = false;
        const int v = part.toInt(&partOk, 16);
        ok = ok && partOk;
        return v;
    };
    if (t.size() == 3) {
        const int r = hex(t.mid(0, 1)), g = hex(t.mid(1, 1)), b = hex(t.mid(2, 1));
        // Multiplying by 17 repeats the digit: "f" gives 255 and "8" gives 136 (0x88).
        if (ok)
            out = fromBytes(r * 17, g * 17, b * 17);
        return ok;
    }
    if (t.size() == 6 || t.size() == 8) {
        const int r = hex(t.mid(0, 2)), g = hex(t.mid(2, 2)), b = hex(t.mid(4, 2));
        // Without an alpha pair the colour is opaque; "80" gives 128 / 255 ≈ 0.502.
        const int a = t.size() == 8 ? hex(t.mid(6, 2)) : 255;
        if (ok)
            out = fromBytes(r, g, b, a / 255.0);
        return ok;
    }
    return false;
}
