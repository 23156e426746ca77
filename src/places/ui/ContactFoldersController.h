#pragma once

#include "settings/Settings.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

/// The settings rows of the contact folders ("contactFolders"): adding a folder after a
/// check, and forgetting one (its files stay as they are).
class ContactFoldersController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Settings* settings READ settings WRITE setSettings NOTIFY settingsChanged)

public:
    explicit ContactFoldersController(QObject* parent = nullptr);

    Settings* settings() const { return m_settings; }
    void setSettings(Settings* settings);

    /// Adds a folder (a local file URL or a path); "" on success, else the text to show.
    Q_INVOKABLE QString addFolder(const QVariant& folder);
    Q_INVOKABLE void removeFolder(const QString& path);

signals:
    void settingsChanged();

private:
    QPointer<Settings> m_settings;
};
