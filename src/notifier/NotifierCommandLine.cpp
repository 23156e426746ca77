/*
 * Parses the notifier's arguments into a NotifierCommandLine and supplies the usage text. parse
 * walks the list once, consuming the value after --days, --now and --vdir, and checks after the
 * loop that --days came with --list.
 */
#include "notifier/NotifierCommandLine.h"

QString NotifierCommandLine::usage()
{
    return QStringLiteral(
        "Usage:\n"
        "  quillora-notifier [--now ISO-DATETIME] [--vdir PATH]...\n"
        "      shows each alarm of your calendars as a desktop notification at its time\n"
        "  quillora-notifier --list [--days N] [--now ISO-DATETIME] [--vdir PATH]...\n"
        "      prints the alarms due in the next N days (default 1) and exits:\n"
        "      alarm time, event start and title, tab-separated\n"
        "  quillora-notifier --help\n"
        "Measuring: --exit-when-armed prints the store's open time, the time to the first armed\n"
        "timer and the resident memory once settled, then exits.\n");
}

std::optional<NotifierCommandLine> NotifierCommandLine::parse(const QStringList& args, QString& error)
{
    NotifierCommandLine cl;
    bool daysGiven = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // This check runs before dispatch, so a value-taking option given last is reported as an
        // error instead of reading past the list.
        const bool takesValue = a == QLatin1String("--days") || a == QLatin1String("--now") || a == QLatin1String("--vdir");
        if (takesValue && i + 1 >= args.size()) {
            error = QStringLiteral("%1 needs a value").arg(a);
            return std::nullopt;
        }
        // --help returns at once, so arguments after it are never checked, even wrong ones.
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            cl.help = true;
            return cl;
        } else if (a == QLatin1String("--exit-when-armed")) {
            cl.exitWhenArmed = true;
        } else if (a == QLatin1String("--list")) {
            cl.list = true;
        } else if (a == QLatin1String("--days")) {
            const QString v = args[++i];
            bool ok = false;
            cl.days = v.toInt(&ok);
            // Rejects text that toInt cannot read and numbers outside 1 to 3660; both "0" and
            // "12x" fail.
            if (!ok || cl.days < 1 || cl.days > 3660) {
                error = QStringLiteral("--days takes a number from 1 to 3660, not \"%1\"").arg(v);
                return std::nullopt;
            }
            daysGiven = true;
        } else if (a == QLatin1String("--now")) {
            const QString v = args[++i];
            // A value without an offset, such as 2026-05-06T09:30, is read as local time.
            QDateTime t = QDateTime::fromString(v, Qt::ISODateWithMs);
            if (!t.isValid()) {
                error = QStringLiteral("--now takes an ISO date and time such as 2026-05-06T09:30, not \"%1\"").arg(v);
                return std::nullopt;
            }
            cl.now = t;
        } else if (a == QLatin1String("--vdir")) {
            // --vdir may be repeated; each path is appended in order.
            cl.vdirRoots << args[++i];
        } else {
            error = QStringLiteral("unknown argument \"%1\"").arg(a);
            return std::nullopt;
        }
    }
    // This check comes after the loop, so --days may appear before --list.
    if (daysGiven && !cl.list) {
        error = QStringLiteral("--days only goes with --list");
        return std::nullopt;
    }
    return cl;
}
