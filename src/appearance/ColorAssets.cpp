/*
 * Reads a named colour table from JSON into a hash from name to a light/dark ThemeColor. load
 * opens the file and hands its bytes to parse, which walks the top-level object: a hex string
 * becomes a fixed colour, a light/dark object an adaptive one, and anything else is skipped.
 * bundled caches the assets folder's table, and color looks names up exactly.
 */
#include "appearance/ColorAssets.h"

#include "util/AssetPaths.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include "appearance/AppearanceLog.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcAppearance, "quillora.appearance")

ColorAssets ColorAssets::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCInfo(lcAppearance) << "no colour assets at" << path;
        return {};
    }
    return parse(file.readAll());
}

ColorAssets ColorAssets::parse(const QByteArray& json)
{
    ColorAssets assets;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    // A parse error gives a null document, and valid JSON that is an array or a scalar is rejected
    // too; both leave the table empty.
    if (!doc.isObject()) {
        qCWarning(lcAppearance) << "colour assets are not a JSON object:" << error.errorString();
        return assets;
    }
    const QJsonObject root = doc.object();
    for (auto it = root.begin(); it != root.end(); ++it) {
        Rgba light, dark;
        bool ok = false;
        if (it->isString()) {
            ok = Rgba::fromHex(it->toString(), light);
            dark = light;
        } else if (it->isObject()) {
            const QJsonObject pair = it->toObject();
            // Both halves must read, otherwise the whole entry is dropped rather than kept
            // half-set.
            ok = Rgba::fromHex(pair.value(QLatin1String("light")).toString(), light)
                && Rgba::fromHex(pair.value(QLatin1String("dark")).toString(), dark);
        }
        if (ok)
            assets.insert(it.key(), ThemeColor{light, dark});
        else
            qCWarning(lcAppearance) << "skipping colour asset" << it.key() << "with an unreadable value";
    }
    return assets;
}

const ColorAssets& ColorAssets::bundled()
{
    // The file is read on the first call only, so later edits to colors.json are not seen while
    // the program runs.
    static const ColorAssets assets = load(AssetPaths::assetDir() + QStringLiteral("/colors.json"));
    return assets;
}

std::optional<ThemeColor> ColorAssets::color(const QString& name) const
{
    const auto it = m_colors.constFind(name);
    if (it == m_colors.cend())
        return std::nullopt;
    return *it;
}
