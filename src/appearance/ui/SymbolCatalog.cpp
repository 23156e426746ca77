/*
 * Forwards symbol lookups from QML to SymbolNames, turning the frame enum into strings and logging
 * names that have no glyph.
 */
#include "SymbolCatalog.h"

#include "appearance/AppearanceLog.h"
#include "appearance/SymbolNames.h"

#include <QSet>

SymbolCatalog::SymbolCatalog(QObject* parent)
    : QObject(parent)
{
}

QString SymbolCatalog::fontFamily() const
{
    return SymbolNames::fontFamily();
}

QString SymbolCatalog::glyph(const QString& symbolName) const
{
    const QString g = SymbolNames::glyph(symbolName);
    if (g.isEmpty() && !symbolName.isEmpty()) {
        // The function-local set limits the warning to once per unknown name for the whole
        // process; an empty name returns empty without a warning.
        static QSet<QString> warned;
        if (!warned.contains(symbolName)) {
            warned.insert(symbolName);
            qCWarning(lcAppearance) << "no icon for symbol" << symbolName;
        }
    }
    return g;
}

QString SymbolCatalog::frame(const QString& symbolName) const
{
    switch (SymbolNames::frame(symbolName)) {
    case SymbolNames::Frame::circle:
        return QStringLiteral("circle");
    case SymbolNames::Frame::filledCircle:
        return QStringLiteral("filledCircle");
    case SymbolNames::Frame::none:
        break;
    }
    // Frame::none, and any value the switch does not name, ends here.
    return QStringLiteral("none");
}

bool SymbolCatalog::mirrorsInRightToLeft(const QString& symbolName) const
{
    return SymbolNames::mirrorsInRightToLeft(symbolName);
}
