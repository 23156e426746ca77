#pragma once

#include <QString>

/// Finds the folder of picture and colour assets: $QUILLORA_ASSETS if set, the installed data
/// folder next to the executable, else the source tree the program was built from.
namespace AssetPaths {
QString assetDir();
/// Path of a picture asset by its name ("Theme Space Left"), trying .jpg, .png and .webp;
/// empty when there is no such picture.
QString picturePath(const QString& name);
} // namespace AssetPaths
