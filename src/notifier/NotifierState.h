#pragma once

#include "util/FileWriteError.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

/// What the notifier has done, kept across its runs in one small JSON file: which firings it
/// has shown (so none is shown twice) and which notifications wait for a snooze to end.
/// Written atomically after every change; a damaged file is put aside and reads as empty.
class NotifierState {
public:
    /// A notification to show again later.
    struct Snooze {
        QString key; ///< the firing it repeats
        QDateTime due; ///< UTC
        QString summary;
        QString body;
        QString eventIdentifier;
        QDateTime occurrenceStart;
        friend bool operator==(const Snooze&, const Snooze&) = default;
    };

    explicit NotifierState(QString path);

    /// $XDG_STATE_HOME/quillora/notifier.json (XDG_STATE_HOME defaults to ~/.local/state).
    static QString defaultPath();
    QString path() const { return m_path; }

    /// Reads the file; a missing file is an empty state, a damaged one is renamed to
    /// "<name>.damaged" (one log line) and the state starts empty.
    void load();
    std::optional<FileWriteError> save() const;

    bool hasFired(const QString& key) const { return m_fired.contains(key); }
    void markFired(const QString& key, const QDateTime& fireDate) { m_fired.insert(key, fireDate.toUTC()); }
    /// Forgets firings before `limit`: older alarms are never looked at again.
    void forgetFiredBefore(const QDateTime& limit);

    void addSnooze(const Snooze& snooze);
    /// Removes and returns the snoozes due at `now`, earliest first.
    QList<Snooze> takeDueSnoozes(const QDateTime& now);
    /// When the next snooze ends; invalid when none waits.
    QDateTime nextSnooze() const;

private:
    QString m_path;
    QHash<QString, QDateTime> m_fired;
    QList<Snooze> m_snoozes;
};
