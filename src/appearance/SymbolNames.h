#pragma once

#include <QString>
#include <QStringList>

/// Maps the platform symbol names the views use ("plus", "gearshape", "exclamationmark.bubble",
/// …) to glyphs of the Material Icons font (Debian's fonts-material-design-icons-iconfont).
namespace SymbolNames {

/// The font family that holds the glyphs.
inline QString fontFamily()
{
    return QStringLiteral("Material Icons");
}

/// The glyph of a symbol name, or an empty text for a name that is not mapped.
QString glyph(const QString& symbolName);

/// How a symbol's glyph is framed. A platform symbol named "….circle" shows its glyph inside a
/// circle and "….circle.fill" cut out of a filled disc; where the icon font has no such glyph
/// of its own, the icon draws the frame around the plain glyph.
enum class Frame { none, circle, filledCircle };
Frame frame(const QString& symbolName);

/// Whether the symbol points along the reading direction ("….backward", "….forward"), so a
/// right-to-left layout shows it mirrored.
bool mirrorsInRightToLeft(const QString& symbolName);

/// Every mapped symbol name.
QStringList knownNames();

} // namespace SymbolNames
