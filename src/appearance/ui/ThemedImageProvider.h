#pragma once

#include <QQuickImageProvider>

/// Serves picture assets as "image://themed/<name>?pastel=<p>": the picture named <name>
/// (see AssetPaths::picturePath), scaled to the requested size so it covers it, with the
/// pastel effect of strength p applied to its pixels (p absent or 0: unchanged). With
/// "blend=multiply" the picture is one meant to be multiplied onto the page (the spine
/// shadows); it is turned into its source-over equivalent (`multiplyAsSourceOver`), since the
/// scene graph has no multiply blending. Loading runs off the main thread.
class ThemedImageProvider : public QQuickImageProvider {
public:
    ThemedImageProvider();
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    enum class Blend { normal, multiply };

    /// The image URL of a picture asset with the pastel strength `pastel`.
    static QUrl url(const QString& name, double pastel, Blend blend = Blend::normal);
    /// Loads and processes a picture as requestImage does; a null image when it is missing.
    static QImage load(const QString& name, double pastel, const QSize& requestedSize, Blend blend = Blend::normal);
};
