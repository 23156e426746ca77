/*
 * Maps the marker colours to the names stored in notes and to display colours. rawValue and
 * fromRaw convert between enum values and names, and fromRaw tries each case in allCases.
 * markerUIColor reads a table built once from the bundled colour assets, with fixed fallback
 * colours for any asset that is not found.
 */
#include "calendar/MarkerColorEnum.h"

#include "appearance/ColorAssets.h"

QString MarkerColorEnum::rawValue(Value color)
{
    switch (color) {
    case clear: return QStringLiteral("clear");
    case blue: return QStringLiteral("blue");
    case green: return QStringLiteral("green");
    case yellow: return QStringLiteral("yellow");
    case orange: return QStringLiteral("orange");
    case pink: return QStringLiteral("pink");
    }
    // Reached only for a value outside the six cases, such as an int cast to Value.
    return QStringLiteral("clear");
}

std::optional<MarkerColorEnum::Value> MarkerColorEnum::fromRaw(const QString& raw)
{
    for (Value v : allCases) {
        if (rawValue(v) == raw)
            return v;
    }
    return std::nullopt;
}

namespace {
struct MarkerTable {
    std::array<Rgba, 6> light;
    std::array<Rgba, 6> dark;
};

const MarkerTable& markerTable()
{
    // The table is built on the first call and kept. C++ runs this initialisation only once, even
    // when several threads call at the same time.
    static const MarkerTable table = [] {
        // Used while the colour assets do not name a marker colour.
        const std::array<Rgba, 6> fallback{
            Rgba{0, 0, 0, 0},
            Rgba::fromBytes(0x7F, 0xB2, 0xF0),
            Rgba::fromBytes(0x8F, 0xD6, 0x8A),
            Rgba::fromBytes(0xF5, 0xDD, 0x5C),
            Rgba::fromBytes(0xF6, 0xA8, 0x55),
            Rgba::fromBytes(0xF2, 0x9C, 0xC8),
        };
        MarkerTable t{fallback, fallback};
        for (MarkerColorEnum::Value v : MarkerColorEnum::allCases) {
            if (v == MarkerColorEnum::clear)
                continue;
            // The asset name is built from the raw value: "blue" becomes "Blue", then
            // "MarkerBlue". The tables are indexed by enum value, which follows the order of the
            // fallback entries. `clear` keeps its transparent entry.
            QString name = MarkerColorEnum::rawValue(v);
            name[0] = name[0].toUpper();
            name.prepend(QStringLiteral("Marker"));
            if (auto c = ColorAssets::bundled().color(name)) {
                t.light[v] = c->light;
                t.dark[v] = c->dark;
            }
        }
        return t;
    }();
    return table;
}
} // namespace

Rgba markerUIColor(MarkerColorEnum::Value color, bool dark)
{
    // A value outside the enum gives transparent instead of indexing past the six entries.
    if (color < MarkerColorEnum::clear || color > MarkerColorEnum::pink)
        return Rgba{0, 0, 0, 0};
    const MarkerTable& t = markerTable();
    return dark ? t.dark[color] : t.light[color];
}
