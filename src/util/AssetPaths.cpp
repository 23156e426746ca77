/*
 * Resolves the asset folder once per process and finds pictures inside it by name.
 */
#include "util/AssetPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace AssetPaths {

QString assetDir()
{
    // Computed on the first call and cached, so later changes to the environment or to the folders
    // are not seen.
    static const QString dir = [] {
        const QString fromEnv = qEnvironmentVariable("QUILLORA_ASSETS");
        if (!fromEnv.isEmpty() && QFileInfo(fromEnv).isDir())
            return fromEnv;
        // applicationDirPath needs an application object, so the candidate beside the executable
        // is skipped before one exists.
        if (QCoreApplication::instance()) {
            const QString besideExe =
                QDir(QCoreApplication::applicationDirPath()).filePath("../share/quillora/assets");
            if (QFileInfo(besideExe).isDir())
                return QDir::cleanPath(besideExe);
        }
        // The install folder is chosen only when the source tree is absent. Otherwise the source
        // tree is returned, even as a last resort when it does not exist.
        if (QFileInfo(QStringLiteral(QUILLORA_INSTALL_ASSETS)).isDir()
            && !QFileInfo(QStringLiteral(QUILLORA_SOURCE_ASSETS)).isDir())
            return QStringLiteral(QUILLORA_INSTALL_ASSETS);
        return QStringLiteral(QUILLORA_SOURCE_ASSETS);
    }();
    return dir;
}

QString picturePath(const QString& name)
{
    const QDir dir(assetDir() + QStringLiteral("/pictures"));
    // Extensions are tried in this order, so when both Name.jpg and Name.png exist the jpg is
    // returned.
    for (const char* ext : {".jpg", ".png", ".webp"}) {
        const QString path = dir.filePath(name + QLatin1String(ext));
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

} // namespace AssetPaths
