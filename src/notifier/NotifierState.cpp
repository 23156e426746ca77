/*
 * Keeps the notifier's record of shown firings and waiting snoozes in memory, and reads and writes
 * it as one JSON object: a "fired" map from key to time and a "snoozed" array. load replaces the
 * in-memory state from the file. The other mutators change only memory, and save writes the whole
 * state through AtomicFileWriter. Times are written as ISO UTC strings and read back as UTC.
 */
#include "notifier/NotifierState.h"

#include "util/AtomicFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cstdio>

namespace {
QString isoUtc(const QDateTime& t) { return t.toUTC().toString(Qt::ISODate); }
// A missing or unreadable value gives an invalid QDateTime, which load uses to drop that entry.
QDateTime fromIso(const QJsonValue& v) { return QDateTime::fromString(v.toString(), Qt::ISODate).toUTC(); }
} // namespace

NotifierState::NotifierState(QString path)
    : m_path(std::move(path))
{
}

QString NotifierState::defaultPath()
{
    // A relative XDG_STATE_HOME is ignored, as the XDG base directory specification requires.
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/quillora/notifier.json");
}

void NotifierState::load()
{
    // The state is cleared first, so a missing, unreadable or damaged file leaves an empty state
    // rather than the earlier one.
    m_fired.clear();
    m_snoozes.clear();
    QFile file(m_path);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "quillora-notifier: cannot read %s: %s\n", qPrintable(m_path), qPrintable(file.errorString()));
        return;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    file.close();
    // Anything but a JSON object counts as damaged, whether it failed to parse or has an array at
    // the top.
    if (!doc.isObject()) {
        const QString aside = m_path + QStringLiteral(".damaged");
        // An older .damaged copy is removed first, because QFile::rename does not overwrite an
        // existing file.
        QFile::remove(aside);
        QFile::rename(m_path, aside);
        std::fprintf(stderr, "quillora-notifier: %s is damaged (%s); kept as %s, starting afresh\n", qPrintable(m_path),
                     qPrintable(error.errorString()), qPrintable(aside));
        return;
    }
    const QJsonObject root = doc.object();
    const QJsonObject fired = root.value(QLatin1String("fired")).toObject();
    for (auto it = fired.begin(); it != fired.end(); ++it) {
        const QDateTime at = fromIso(it.value());
        // Entries with an unreadable time are dropped one by one; the rest are kept.
        if (at.isValid())
            m_fired.insert(it.key(), at);
    }
    for (const QJsonValue& v : root.value(QLatin1String("snoozed")).toArray()) {
        const QJsonObject o = v.toObject();
        Snooze s{o.value(QLatin1String("key")).toString(), fromIso(o.value(QLatin1String("due"))),
                 o.value(QLatin1String("summary")).toString(), o.value(QLatin1String("body")).toString(),
                 o.value(QLatin1String("event")).toString(), fromIso(o.value(QLatin1String("occurrence")))};
        // A snooze without a key or a valid due time is dropped; an invalid occurrence time is
        // kept as it is.
        if (!s.key.isEmpty() && s.due.isValid())
            m_snoozes << s;
    }
}

std::optional<FileWriteError> NotifierState::save() const
{
    QJsonObject fired;
    for (auto it = m_fired.begin(); it != m_fired.end(); ++it)
        fired.insert(it.key(), isoUtc(it.value()));
    QJsonArray snoozed;
    for (const Snooze& s : m_snoozes) {
        snoozed.append(QJsonObject{{QStringLiteral("key"), s.key},
                                   {QStringLiteral("due"), isoUtc(s.due)},
                                   {QStringLiteral("summary"), s.summary},
                                   {QStringLiteral("body"), s.body},
                                   {QStringLiteral("event"), s.eventIdentifier},
                                   {QStringLiteral("occurrence"), isoUtc(s.occurrenceStart)}});
    }
    const QJsonObject root{{QStringLiteral("fired"), fired}, {QStringLiteral("snoozed"), snoozed}};
    // Creates the state folder first; mkpath also succeeds when the folder already exists.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    return AtomicFileWriter::write(m_path, QJsonDocument(root).toJson(QJsonDocument::Indented));
}

void NotifierState::forgetFiredBefore(const QDateTime& limit)
{
    // erase returns the next iterator, so the loop only steps forward itself when it keeps an
    // entry. Firings exactly at `limit` are kept.
    for (auto it = m_fired.begin(); it != m_fired.end();)
        it = it.value() < limit ? m_fired.erase(it) : std::next(it);
}

void NotifierState::addSnooze(const Snooze& snooze)
{
    // At most one snooze per key: a new snooze of the same firing replaces the old one.
    m_snoozes.removeIf([&](const Snooze& s) { return s.key == snooze.key; });
    m_snoozes << snooze;
}

QList<NotifierState::Snooze> NotifierState::takeDueSnoozes(const QDateTime& now)
{
    // Collecting and removing use the same `due <= now` test, so a snooze due exactly at `now` is
    // taken.
    QList<Snooze> due;
    for (const Snooze& s : std::as_const(m_snoozes))
        if (s.due <= now)
            due << s;
    m_snoozes.removeIf([&](const Snooze& s) { return s.due <= now; });
    std::sort(due.begin(), due.end(), [](const Snooze& a, const Snooze& b) { return a.due < b.due; });
    return due;
}

QDateTime NotifierState::nextSnooze() const
{
    // A linear scan; with no snoozes the default, invalid QDateTime is returned.
    QDateTime next;
    for (const Snooze& s : m_snoozes)
        if (!next.isValid() || s.due < next)
            next = s.due;
    return next;
}
