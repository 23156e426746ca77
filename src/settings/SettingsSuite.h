#pragma once

#include "util/FileWriteError.h"

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QTimer>
#include <optional>

class QFileSystemWatcher;

/// The persistent key-value settings suite: one JSON object in a file, written atomically,
/// watched for writes by other processes. It stores JSON values as they are; typing and
/// defaults are the business of `Settings`.
///
/// Failure rules: a file that is not a JSON object is moved aside once (never deleted or
/// overwritten) and the suite starts empty; a folder that cannot be created or written makes
/// the suite "closed": reads give nothing (callers use defaults) and writes are dropped. A
/// change that cannot be saved (a full disk) is undone, so what is read is what the file holds,
/// and `writeFailed` says why.
class SettingsSuite : public QObject {
    Q_OBJECT
public:
    /// `filePath` is the settings file; its folder is created when missing.
    explicit SettingsSuite(const QString& filePath, QObject* parent = nullptr);
    ~SettingsSuite() override;

    /// The default location: $XDG_CONFIG_HOME/group.marblefox.quillora/settings.json.
    static QString defaultFilePath();

    bool isOpen() const { return m_open; }
    QString filePath() const { return m_filePath; }

    /// The stored value, or an undefined value when the key is absent.
    QJsonValue value(const QString& key) const;
    bool contains(const QString& key) const { return m_values.contains(key); }
    void setValue(const QString& key, const QJsonValue& value);
    void remove(const QString& key);

    /// Re-reads the file now (the watcher does this by itself after a short delay).
    void reload();

signals:
    /// A key changed, by us or by another process, or a change to it could not be saved.
    void valueChanged(const QString& key);
    /// A change could not be saved; the file and the values read are the previous ones.
    void writeFailed(const FileWriteError& error);

private:
    void open();
    /// Saves the values; the error when the file keeps its previous contents.
    std::optional<FileWriteError> write();
    void watch();
    void applyLoaded(const QJsonObject& loaded);
    bool moveAside();

    QString m_filePath;
    bool m_open = false;
    QJsonObject m_values;
    QFileSystemWatcher* m_watcher = nullptr;
    QTimer m_reloadTimer;
    int m_corruptReads = 0;
};
