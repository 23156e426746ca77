/*
 * Loads colors.json from the asset directory into a static hash on the first call to namedColor,
 * and answers later lookups by name and appearance from it. Each JSON member becomes an Entry with
 * a light and a dark colour. A plain string fills both sides; an object fills each side from its
 * own key and copies whichever side is present into the other. Members with no readable colour are
 * logged and left out, so a lookup for them yields nothing, as does any lookup when the file is
 * missing or is not a JSON object.
 */
#include "util/ColorAssets.h"

#include "util/AssetPaths.h"

#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcColorAssets, "quillora.util.colorassets")

namespace {
struct Entry {
    std::optional<Rgba> light;
    std::optional<Rgba> dark;
};

// Only a JSON string that Rgba::fromHex accepts yields a colour; a number, null, or absent key (an
// undefined value) gives nothing.
std::optional<Rgba> parse(const QJsonValue& v)
{
    Rgba c;
    if (v.isString() && Rgba::fromHex(v.toString(), c))
        return c;
    return std::nullopt;
}

const QHash<QString, Entry>& table()
{
    // A function-local static is initialised once, so the file is read at the first call only and
    // later edits to it are not seen while the program runs.
    static const QHash<QString, Entry> entries = [] {
        QHash<QString, Entry> out;
        QFile file(AssetPaths::assetDir() + QStringLiteral("/colors.json"));
        if (!file.open(QIODevice::ReadOnly))
            return out;
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
        if (!doc.isObject()) {
            qCWarning(lcColorAssets) << "colors.json is not a JSON object:" << error.errorString();
            return out;
        }
        const QJsonObject root = doc.object();
        for (auto it = root.begin(); it != root.end(); ++it) {
            Entry e;
            if (it->isObject()) {
                const QJsonObject o = it->toObject();
                e.light = parse(o.value(QStringLiteral("light")));
                e.dark = parse(o.value(QStringLiteral("dark")));
                // After these two copies, light and dark are either both set or both empty. An
                // object with only "dark" therefore also answers light lookups with that dark
                // colour.
                if (!e.dark)
                    e.dark = e.light;
                if (!e.light)
                    e.light = e.dark;
            } else {
                e.light = e.dark = parse(*it);
            }
            // Testing light alone is enough, since the copies above keep both sides set or both
            // empty.
            if (e.light)
                out.insert(it.key(), e);
            else
                qCWarning(lcColorAssets) << "colors.json: unreadable colour for" << it.key();
        }
        return out;
    }();
    return entries;
}
} // namespace

namespace ColorAssets {
std::optional<Rgba> namedColor(const QString& name, bool dark)
{
    const auto& t = table();
    auto it = t.constFind(name);
    if (it == t.constEnd())
        return std::nullopt;
    return dark ? it->dark : it->light;
}
} // namespace ColorAssets
