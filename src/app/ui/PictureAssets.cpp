/*
 * Turns an asset name into a local file URL, or an empty URL.
 */
#include "PictureAssets.h"

#include "util/AssetPaths.h"

QUrl PictureAssets::pictureUrl(const QString& name) const
{
    const QString path = AssetPaths::picturePath(name);
    return path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path);
}
