#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

/// Picture assets by name for QML images.
class PictureAssets : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    /// File URL of the picture asset `name`; empty when the picture is missing, so an Image
    /// shows nothing instead of reporting an error.
    Q_INVOKABLE QUrl pictureUrl(const QString& name) const;
};
