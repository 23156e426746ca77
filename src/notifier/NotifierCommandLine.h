#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

/// `quillora-notifier [--list [--days N]] [--now ISO-DATETIME] [--vdir PATH]...`
struct NotifierCommandLine {
    bool list = false;
    bool help = false;
    /// --exit-when-armed (start-up measurements): prints the store's open time, the time to
    /// the first armed timer and the resident memory once settled, then exits.
    bool exitWhenArmed = false;
    int days = 1;
    std::optional<QDateTime> now;
    QStringList vdirRoots;

    static QString usage();
    /// Parses `args` (without the program name); on a mistake returns nothing and sets `error`.
    static std::optional<NotifierCommandLine> parse(const QStringList& args, QString& error);
};
