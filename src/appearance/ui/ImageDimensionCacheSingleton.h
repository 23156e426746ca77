#pragma once

#include <QHash>
#include <QObject>
#include <QSizeF>
#include <QString>

/// Sizes of picture assets by name, each learned once by reading the picture's header and
/// kept for the process. Main thread only (no locking).
class ImageDimensionCacheSingleton : public QObject {
    Q_OBJECT
    Q_PROPERTY(int loadCount READ loadCount NOTIFY loadCountChanged)
public:
    /// Used for a picture that cannot be read: one page of a 2732×2048 spread.
    static constexpr QSizeF fallbackSize{1366, 2048};

    explicit ImageDimensionCacheSingleton(QObject* parent = nullptr);

    /// The size of the picture asset `name` (fallbackSize when it cannot be read).
    Q_INVOKABLE QSizeF size(const QString& name);
    /// Width divided by height of the picture asset `name`.
    Q_INVOKABLE qreal aspectRatio(const QString& name);
    /// How many pictures were opened to learn their size.
    int loadCount() const { return m_loadCount; }

signals:
    void loadCountChanged();

private:
    QHash<QString, QSizeF> m_sizeDictionary;
    int m_loadCount = 0;
};
