#include "ThemedImageProvider.h"

#include "appearance/AppearanceLog.h"
#include "appearance/MultiplyBlend.h"
#include "appearance/ThemeApplication.h"
#include "util/AssetPaths.h"

#include <QCache>
#include <QImageReader>
#include <QMutex>
#include <QUrl>
#include <QUrlQuery>
#include <cmath>

// With ForceAsynchronousImageLoading, requestImage is called from loader threads, which is why the
// shared picture cache takes a lock.
ThemedImageProvider::ThemedImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image, QQmlImageProviderBase::ForceAsynchronousImageLoading)
{
}

QUrl ThemedImageProvider::url(const QString& name, double pastel, Blend blend)
{
    QUrl url;
    url.setScheme(QStringLiteral("image"));
    url.setHost(QStringLiteral("themed"));
    url.setPath(QLatin1Char('/') + name);
    // Strengths are rounded to steps of 0.02 (a brightness difference below 0.5 %), so a
    // settings slider being dragged reuses cached pictures instead of reloading on every step.
    pastel = std::round(pastel * 50.0) / 50.0;
    // Example: 0.337 becomes round(16.85) / 50 = 0.34, while anything below 0.01 rounds to 0 and
    // adds no pastel item; with normal blend as well, the URL is just the name, with no query.
    QUrlQuery query;
    if (pastel > 0)
        query.addQueryItem(QStringLiteral("pastel"), QString::number(pastel, 'g', 4));
    if (blend == Blend::multiply)
        query.addQueryItem(QStringLiteral("blend"), QStringLiteral("multiply"));
    if (!query.isEmpty())
        url.setQuery(query);
    return url;
}

QImage ThemedImageProvider::load(const QString& name, double pastel, const QSize& requestedSize, Blend blend)
{
    const QString path = AssetPaths::picturePath(name);
    if (path.isEmpty()) {
        qCWarning(lcAppearance) << "no picture named" << name;
        return {};
    }
    QImageReader reader(path);
    const QSize full = reader.size();
    // A width or height of zero or less counts as unspecified. With both given, the picture covers
    // the box: a 2000×1000 picture asked for 500×500 becomes 1000×500. With one given, the other
    // follows the aspect ratio by integer division, at least 1 pixel.
    if (full.isValid() && (requestedSize.width() > 0 || requestedSize.height() > 0)) {
        QSize target = full;
        if (requestedSize.width() > 0 && requestedSize.height() > 0)
            target = full.scaled(requestedSize, Qt::KeepAspectRatioByExpanding);
        else if (requestedSize.width() > 0)
            target = QSize(requestedSize.width(), qMax(1, full.height() * requestedSize.width() / full.width()));
        else
            target = QSize(qMax(1, full.width() * requestedSize.height() / full.height()), requestedSize.height());
        // Every target above keeps the aspect ratio, so comparing widths is enough; otherwise the
        // reader decodes at full size.
        if (target.width() < full.width()) // never enlarge
            reader.setScaledSize(target);
    }
    QImage image = reader.read();
    if (image.isNull()) {
        qCWarning(lcAppearance) << "cannot read picture" << path << reader.errorString();
        return {};
    }
    const PastelEffectModifier effect(pastel);
    // When the effect changes nothing, both the format conversion and the pixel pass are skipped.
    if (!effect.isIdentity()) {
        // Work on straight (not premultiplied) alpha so transparent edges keep their colour.
        image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                // Only the colour channels go through the effect; the alpha byte is written back
                // unchanged.
                uint8_t r = qRed(line[x]), g = qGreen(line[x]), b = qBlue(line[x]);
                effect.apply(r, g, b);
                line[x] = qRgba(r, g, b, qAlpha(line[x]));
            }
        }
    }
    // This runs after the pastel step, so the effect works on the picture's own colours. The alpha
    // left in `a` is written back, so even an opaque source is converted to a format that carries
    // alpha.
    if (blend == Blend::multiply) {
        image = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                uint8_t r = qRed(line[x]), g = qGreen(line[x]), b = qBlue(line[x]), a = qAlpha(line[x]);
                multiplyAsSourceOver(r, g, b, a);
                line[x] = qRgba(r, g, b, a);
            }
        }
    }
    return image;
}

namespace {
/// Pictures as last served (the theme thumbnails, the form background), so that a screen shown
/// again does not decode them again: Qt's own cache of pictures no longer shown holds little
/// more than 2 MB, less than one screen of thumbnails or one background at tablet size.
struct PictureCache {
    // Larger pictures are still served but never cached, so one picture can take at most a third
    // of the cache's budget.
    static constexpr qsizetype largestImage = 8 * 1024 * 1024;
    QMutex mutex;
    // Once the total cost would exceed 24 MB, QCache drops its least recently used entries.
    QCache<QString, QImage> images{24 * 1024 * 1024}; // cost in bytes

    // The requested size is part of the key, so one picture at two sizes is cached twice, e.g.
    // "cover?pastel=0.34@300x200".
    static QString key(const QString& id, const QSize& size)
    {
        return id + QLatin1Char('@') + QString::number(size.width()) + QLatin1Char('x') + QString::number(size.height());
    }
};

// A function-local static is initialised once on first use, even under concurrent calls, and is
// shared by every provider instance.
PictureCache& servedPictures()
{
    static PictureCache cache;
    return cache;
}
} // namespace

QImage ThemedImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    PictureCache& cache = servedPictures();
    {
        QMutexLocker lock(&cache.mutex);
        if (const QImage* hit = cache.images.object(PictureCache::key(id, requestedSize))) {
            if (size)
                *size = hit->size();
            return *hit;
        }
    }
    // The id is "<name>" or "<name>?pastel=<p>"; picture names never contain '?'.
    const qsizetype q = id.indexOf(QLatin1Char('?'));
    // Percent escapes in the name part are decoded, e.g. %20 back to a space.
    const QString name = QUrl::fromPercentEncoding((q < 0 ? id : id.left(q)).toUtf8());
    double pastel = 0;
    Blend blend = Blend::normal;
    if (q >= 0) {
        const QUrlQuery query(id.mid(q + 1));
        pastel = query.queryItemValue(QStringLiteral("pastel")).toDouble();
        if (query.queryItemValue(QStringLiteral("blend")) == QLatin1String("multiply"))
            blend = Blend::multiply;
    }
    QImage image = load(name, pastel, requestedSize, blend);
    // A failed load returns a null image, which is not cached, so the next request tries the file
    // again.
    if (!image.isNull() && image.sizeInBytes() <= PictureCache::largestImage) {
        QMutexLocker lock(&cache.mutex);
        cache.images.insert(PictureCache::key(id, requestedSize), new QImage(image), int(image.sizeInBytes()));
    }
    // The reported size is that of the delivered, possibly downscaled, image.
    if (size)
        *size = image.size();
    return image;
}
