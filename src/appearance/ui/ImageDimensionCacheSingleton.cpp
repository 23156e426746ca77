/*
 * Answers picture sizes from a cache keyed by asset name. On the first request for a name it reads
 * only the image header through QImageReader, and it counts each such read in loadCount.
 */
#include "ImageDimensionCacheSingleton.h"

#include "appearance/AppearanceLog.h"
#include "util/AssetPaths.h"

#include <QImageReader>

ImageDimensionCacheSingleton::ImageDimensionCacheSingleton(QObject* parent)
    : QObject(parent)
{
}

QSizeF ImageDimensionCacheSingleton::size(const QString& name)
{
    const auto it = m_sizeDictionary.constFind(name);
    if (it != m_sizeDictionary.cend())
        return *it;
    QSizeF result = fallbackSize;
    const QString path = AssetPaths::picturePath(name);
    if (!path.isEmpty()) {
        QImageReader reader(path);
        const QSize size = reader.size();
        ++m_loadCount;
        emit loadCountChanged();
        // An invalid or empty size keeps the fallback, so every stored size has a positive height.
        if (size.isValid() && !size.isEmpty())
            result = size;
        else
            qCWarning(lcAppearance) << "cannot read the size of picture" << name << reader.errorString();
    } else {
        qCInfo(lcAppearance) << "no picture named" << name << "- using the default page proportions";
    }
    // A picture that cannot be read keeps the default, so it is not looked for again.
    m_sizeDictionary.insert(name, result);
    return result;
}

qreal ImageDimensionCacheSingleton::aspectRatio(const QString& name)
{
    // The height is never zero here because size() only returns non-empty sizes; the fallback
    // gives 1366 / 2048 ≈ 0.667.
    const QSizeF s = size(name);
    return s.width() / s.height();
}
