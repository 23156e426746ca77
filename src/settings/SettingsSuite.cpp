/*
 * Keeps the whole settings file as one JSON object in memory and mirrors it to disk. The
 * constructor opens the file. From then on value reads the memory copy, while setValue and remove
 * change it, save the whole object through AtomicFileWriter and emit valueChanged for the key. A
 * QFileSystemWatcher on the folder and the file starts a short single-shot timer, and reload then
 * rereads the file and signals only the keys whose values differ. While the suite is closed, reads
 * return Undefined and writes are dropped.
 */
#include "settings/SettingsSuite.h"

#include "util/AtomicFileWriter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QStandardPaths>

#include <cstdio>

Q_LOGGING_CATEGORY(lcSettings, "quillora.settings")

namespace {
// Missing is a normal first start, Unreadable keeps the suite closed, and Corrupt leads to moving
// the file aside.
enum class ReadResult { Ok, Missing, Unreadable, Corrupt };

ReadResult readObject(const QString& path, QJsonObject& out)
{
    QFile f(path);
    if (!f.exists())
        return ReadResult::Missing;
    if (!f.open(QIODevice::ReadOnly))
        return ReadResult::Unreadable;
    const QByteArray bytes = f.readAll();
    // An empty or whitespace-only file is an empty object, not corruption.
    if (bytes.trimmed().isEmpty()) {
        out = {};
        return ReadResult::Ok;
    }
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &err);
    // Valid JSON that is not an object, such as an array, also counts as corrupt.
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        return ReadResult::Corrupt;
    out = doc.object();
    return ReadResult::Ok;
}
} // namespace

SettingsSuite::SettingsSuite(const QString& filePath, QObject* parent)
    : QObject(parent)
    , m_filePath(filePath)
{
    // The timer is set up before open, because open connects the watcher to it. Repeated events
    // within 100 ms restart it, so a burst of events causes one reload.
    m_reloadTimer.setSingleShot(true);
    m_reloadTimer.setInterval(100); // writers touch the folder several times per save
    connect(&m_reloadTimer, &QTimer::timeout, this, &SettingsSuite::reload);
    open();
}

SettingsSuite::~SettingsSuite() = default;

QString SettingsSuite::defaultFilePath()
{
    // XDG_CONFIG_HOME when it is set and non-empty, else ~/.config.
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty())
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/group.marblefox.quillora/settings.json");
}

void SettingsSuite::open()
{
    const QFileInfo info(m_filePath);
    QDir dir = info.dir();
    // Creates missing parent folders. Without a usable, writable folder the suite stays closed,
    // and later writes are dropped.
    if (!dir.exists() && !QDir().mkpath(dir.absolutePath())) {
        qCWarning(lcSettings) << "settings folder cannot be created:" << dir.absolutePath();
        return;
    }
    if (!QFileInfo(dir.absolutePath()).isWritable()) {
        qCWarning(lcSettings) << "settings folder is not writable:" << dir.absolutePath();
        return;
    }
    QJsonObject loaded;
    switch (readObject(m_filePath, loaded)) {
    case ReadResult::Ok:
        m_values = loaded;
        break;
    case ReadResult::Missing:
        // No file yet: the suite starts empty and opens, and the first write creates the file.
        break;
    case ReadResult::Unreadable:
        qCWarning(lcSettings) << "settings file cannot be read:" << m_filePath;
        return; // stay closed: writing would replace a file we could not read
    case ReadResult::Corrupt:
        if (!moveAside())
            return; // never overwrite it
        break;
    }
    // Only reached when existing contents were loaded, the file was absent, or a corrupt file was
    // moved aside.
    m_open = true;
    watch();
}

void SettingsSuite::watch()
{
    m_watcher = new QFileSystemWatcher(this);
    // The folder is watched so that a file created, deleted or replaced by rename is noticed; the
    // file itself is added only when it exists.
    m_watcher->addPath(QFileInfo(m_filePath).absolutePath());
    if (QFileInfo::exists(m_filePath))
        m_watcher->addPath(m_filePath);
    auto schedule = [this] { m_reloadTimer.start(); };
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, schedule);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, schedule);
}

QJsonValue SettingsSuite::value(const QString& key) const
{
    if (!m_open)
        return QJsonValue(QJsonValue::Undefined);
    // QJsonObject::value returns Undefined for an absent key, the same answer as when the suite is
    // closed.
    return m_values.value(key);
}

void SettingsSuite::setValue(const QString& key, const QJsonValue& value)
{
    if (!m_open || value.isUndefined())
        return;
    // Storing an equal value writes nothing and emits nothing.
    if (m_values.contains(key) && m_values.value(key) == value)
        return;
    // Snapshot so that a failed save rolls memory back. valueChanged is emitted either way, so
    // listeners re-read whatever value is now held.
    const QJsonObject saved = m_values;
    m_values.insert(key, value);
    if (write())
        m_values = saved;
    emit valueChanged(key);
}

void SettingsSuite::remove(const QString& key)
{
    if (!m_open || !m_values.contains(key))
        return;
    const QJsonObject saved = m_values;
    m_values.remove(key);
    if (write())
        m_values = saved;
    emit valueChanged(key);
}

std::optional<FileWriteError> SettingsSuite::write()
{
    // Serialises the whole object each time. A non-empty result is the error, and callers restore
    // their snapshot when it holds one.
    if (std::optional<FileWriteError> e = AtomicFileWriter::write(m_filePath, QJsonDocument(m_values).toJson(QJsonDocument::Indented))) {
        qCWarning(lcSettings).noquote() << "settings not saved:" << e->message();
        emit writeFailed(*e);
        return e;
    }
    // The rename gave the file a new inode; watch the new one.
    if (m_watcher && !m_watcher->files().contains(m_filePath))
        m_watcher->addPath(m_filePath);
    return std::nullopt;
}

void SettingsSuite::reload()
{
    if (!m_open)
        return;
    // Re-adds the file after it was replaced or recreated, because a watcher drops a path whose
    // file was removed.
    if (m_watcher && QFileInfo::exists(m_filePath) && !m_watcher->files().contains(m_filePath))
        m_watcher->addPath(m_filePath);
    QJsonObject loaded;
    switch (readObject(m_filePath, loaded)) {
    case ReadResult::Ok:
        m_corruptReads = 0;
        applyLoaded(loaded);
        break;
    case ReadResult::Missing:
        m_corruptReads = 0;
        applyLoaded({}); // deleted by the user: back to defaults
        break;
    case ReadResult::Unreadable:
        qCWarning(lcSettings) << "settings file changed but cannot be read:" << m_filePath;
        break;
    case ReadResult::Corrupt:
        // Possibly a writer in the middle of a non-atomic save: look once more a little
        // later; still broken then, it is kept aside like at start and defaults apply.
        if (++m_corruptReads < 2) {
            QTimer::singleShot(500, this, &SettingsSuite::reload);
            break;
        }
        if (!moveAside()) {
            m_open = false; // never overwrite a file we could not read
            break;
        }
        m_corruptReads = 0;
        applyLoaded({});
        break;
    }
}

bool SettingsSuite::moveAside()
{
    // The suffix is the UTC date and time down to milliseconds, so repeated moves get distinct
    // names.
    const QString aside = m_filePath + QStringLiteral(".corrupt-")
        + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddTHHmmsszzz"));
    if (!QFile::rename(m_filePath, aside)) {
        qCWarning(lcSettings) << "unreadable settings file could not be moved aside:" << m_filePath;
        return false;
    }
    // Printed to stderr directly, so the message does not depend on lcSettings being enabled.
    std::fprintf(stderr, "quillora: settings file %s is not valid JSON; moved it to %s and started with defaults\n",
        qPrintable(m_filePath), qPrintable(aside));
    return true;
}

void SettingsSuite::applyLoaded(const QJsonObject& loaded)
{
    QStringList changed;
    // Collects keys that are new or changed, then keys that vanished. The two loops test disjoint
    // cases, so each key appears at most once.
    for (auto it = loaded.begin(); it != loaded.end(); ++it)
        if (!m_values.contains(it.key()) || m_values.value(it.key()) != it.value())
            changed << it.key();
    for (auto it = m_values.begin(); it != m_values.end(); ++it)
        if (!loaded.contains(it.key()))
            changed << it.key();
    // Values are replaced before any signal, so handlers that call value() already see the
    // reloaded data.
    m_values = loaded;
    for (const QString& key : std::as_const(changed))
        emit valueChanged(key);
}
