/*
 * Turns the process arguments into a `CommandLine` and supplies its usage text. `parse` reads a
 * leading "agenda" or "search" as the mode. It then takes the options from left to right, checking
 * each one as it is read, and `takeValue` consumes the argument that follows an option. Options
 * that belong to a window are refused once the mode is a text tool. After the loop, the checks
 * between options decide which combinations stand. Any failure returns nothing and leaves the
 * message in `error`. The helpers in the anonymous namespace return nothing when a date, instant
 * or size does not fit.
 */
#include "app/CommandLine.h"

#include "appearance/Theme.h"

#include <QTimeZone>
#include <algorithm>

QString CommandLine::usage()
{
    return QStringLiteral(
        "Usage:\n"
        "  quillora [--vdir PATH]... [--locale ll_CC] [--now ISO-DATETIME] [--theme NAME]\n"
        "           [--date YYYY-MM-DD] [--open-event ID]\n"
        "  quillora --screenshot FILE [--tab year|month|week|day|search|settings] [--date YYYY-MM-DD]\n"
        "           [--size WxH] [--theme NAME] [--locale ll_CC] [--now ISO-DATETIME] [--vdir PATH]...\n"
        "           [--mid-turn FRACTION] [--open-event UID | --open-editor UID | --new-event]\n"
        "           [--picker date|time] [--search TEXT]\n"
        "           [--open-recurrence UID [--recurrence-frequency daily|weekly|monthly|yearly]]\n"
        "           [--open-alerts UID] [--open-attendees UID [--open-contacts]]\n"
        "           [--open-location UID]\n"
        "  quillora agenda [--from YYYY-MM-DD] [--days N] [--now ISO-DATETIME] [--vdir PATH]...\n"
        "  quillora search [--tag TAG] [TEXT] [--now ISO-DATETIME] [--vdir PATH]...\n"
        "  quillora --theme-sheet FILE\n"
        "  quillora --help\n"
        "Measuring: --exit-after-first-frame prints \"first frame\" once the diary's first frame\n"
        "is rendered, then exits.\n");
}

namespace {
std::optional<QDate> parseDate(const QString& text)
{
    const QDate d = QDate::fromString(text, Qt::ISODate);
    // Only the ten-character YYYY-MM-DD form passes: any other length that `QDate` still accepts
    // is refused.
    if (!d.isValid() || text.size() != 10)
        return std::nullopt;
    return d;
}

std::optional<QDateTime> parseInstant(const QString& text)
{
    // "2026-05-06T09:30", "2026-05-06T09:30:00+02:00", "2026-05-06T07:30Z" or a bare date.
    QDateTime dt = QDateTime::fromString(text, Qt::ISODateWithMs);
    // A bare date such as "2026-05-06" is accepted as well and becomes the start of that day.
    if (!dt.isValid()) {
        if (const auto d = parseDate(text))
            dt = d->startOfDay();
    }
    if (!dt.isValid())
        return std::nullopt;
    return dt;
}

std::optional<QSize> parseSize(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('x'));
    // "1280x800" gives two parts; "1280" or "1280x800x2" gives the wrong count and is refused.
    if (parts.size() != 2)
        return std::nullopt;
    bool okW = false, okH = false;
    const int w = parts[0].toInt(&okW), h = parts[1].toInt(&okH);
    // Both sides must be whole numbers from 100 to 8192, so "99x800" and "1280x9000" fail.
    if (!okW || !okH || w < 100 || h < 100 || w > 8192 || h > 8192)
        return std::nullopt;
    return QSize(w, h);
}
} // namespace

std::optional<CommandLine> CommandLine::parse(const QStringList& args, QString& error)
{
    CommandLine cl;
    int i = 0;
    // Only the first argument can name a subcommand. `i` then starts after it, so the loop never
    // sees the word as an unknown argument.
    if (!args.isEmpty() && args.first() == QLatin1String("agenda")) {
        cl.mode = Mode::Agenda;
        i = 1;
    } else if (!args.isEmpty() && args.first() == QLatin1String("search")) {
        cl.mode = Mode::Search;
        i = 1;
    }
    QStringList searchWords;
    // `takeValue` moves `i` onto the value, so the loop's `++i` lands on the next option. At the
    // last argument it sets `error` and returns false instead.
    auto takeValue = [&](const QString& option, QString& out) {
        if (i + 1 >= args.size()) {
            error = QStringLiteral("%1 needs a value").arg(option);
            return false;
        }
        out = args[++i];
        return true;
    };
    for (; i < args.size(); ++i) {
        const QString a = args[i];
        QString v;
        // Help returns at once, so anything after it goes unchecked, even unknown arguments.
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            cl.mode = Mode::Help;
            return cl;
        } else if (a == QLatin1String("--screenshot") && !cl.isTextTool()) {
            if (!takeValue(a, cl.outputFile))
                return std::nullopt;
            // The last of `--screenshot` and `--theme-sheet` wins, since both set the mode and
            // share `outputFile`.
            cl.mode = Mode::Screenshot;
        } else if (a == QLatin1String("--theme-sheet") && !cl.isTextTool()) {
            if (!takeValue(a, cl.outputFile))
                return std::nullopt;
            cl.mode = Mode::ThemeSheet;
        } else if (a == QLatin1String("--exit-after-first-frame") && !cl.isTextTool()) {
            cl.exitAfterFirstFrame = true;
        } else if (a == QLatin1String("--tab") && !cl.isTextTool()) {
            if (!takeValue(a, v))
                return std::nullopt;
            static const QStringList tabs = {"year", "month", "week", "day", "search", "settings"};
            if (!tabs.contains(v)) {
                error = QStringLiteral("unknown tab \"%1\" (year, month, week, day, search or settings)").arg(v);
                return std::nullopt;
            }
            cl.tab = v;
        } else if (a == QLatin1String("--date") || a == QLatin1String("--from")) {
            if (!takeValue(a, v))
                return std::nullopt;
            const auto d = parseDate(v);
            if (!d) {
                error = QStringLiteral("%1 takes a date as YYYY-MM-DD, not \"%2\"").arg(a, v);
                return std::nullopt;
            }
            (a == QLatin1String("--from") ? cl.agendaFrom : cl.date) = d;
        } else if (a == QLatin1String("--days") && cl.mode == Mode::Agenda) {
            if (!takeValue(a, v))
                return std::nullopt;
            bool ok = false;
            cl.agendaDays = v.toInt(&ok);
            if (!ok || cl.agendaDays < 1 || cl.agendaDays > 3660) {
                error = QStringLiteral("--days takes a number from 1 to 3660, not \"%1\"").arg(v);
                return std::nullopt;
            }
        } else if (a == QLatin1String("--mid-turn") && !cl.isTextTool()) {
            if (!takeValue(a, v))
                return std::nullopt;
            bool ok = false;
            const double fraction = v.toDouble(&ok);
            // Both ends are excluded: 0 and 1 are refused, 0.5 passes.
            if (!ok || fraction <= 0 || fraction >= 1) {
                error = QStringLiteral("--mid-turn takes a fraction of a turn between 0 and 1, not \"%1\"").arg(v);
                return std::nullopt;
            }
            cl.midTurn = fraction;
        } else if (a == QLatin1String("--open-event") && !cl.isTextTool()) {
            if (!takeValue(a, cl.openEventUid))
                return std::nullopt;
        } else if (a == QLatin1String("--open-editor") && !cl.isTextTool()) {
            // `--open-editor` shares `openEventUid` with `--open-event`, so a later one replaces
            // the earlier UID and they count once in the one-view check.
            if (!takeValue(a, cl.openEventUid))
                return std::nullopt;
            cl.openEditor = true;
        } else if (a == QLatin1String("--new-event") && !cl.isTextTool()) {
            cl.newEvent = true;
        } else if (a == QLatin1String("--picker") && !cl.isTextTool()) {
            if (!takeValue(a, cl.editorPicker))
                return std::nullopt;
            if (cl.editorPicker != QLatin1String("date") && cl.editorPicker != QLatin1String("time")) {
                error = QStringLiteral("--picker takes \"date\" or \"time\", not \"%1\"").arg(cl.editorPicker);
                return std::nullopt;
            }
        } else if (a == QLatin1String("--search") && !cl.isTextTool()) {
            if (!takeValue(a, cl.searchText))
                return std::nullopt;
            if (cl.searchText.isEmpty()) {
                error = QStringLiteral("--search takes the text to search for");
                return std::nullopt;
            }
        } else if (a == QLatin1String("--tag") && cl.mode == Mode::Search) {
            if (!takeValue(a, cl.searchTag))
                return std::nullopt;
            // A lone "@" is refused, just like empty text.
            if (cl.searchTag.isEmpty() || cl.searchTag == QLatin1String("@")) {
                error = QStringLiteral("--tag takes a notes tag such as \"@task:unfinished\" or \"@color:pink\"");
                return std::nullopt;
            }
        } else if (cl.mode == Mode::Search && !a.startsWith(QLatin1String("--"))) {
            searchWords << a;
        } else if (a == QLatin1String("--open-recurrence") && !cl.isTextTool()) {
            if (!takeValue(a, cl.openRecurrenceUid))
                return std::nullopt;
        } else if (a == QLatin1String("--open-alerts") && !cl.isTextTool()) {
            if (!takeValue(a, cl.openAlertsUid))
                return std::nullopt;
        } else if (a == QLatin1String("--open-attendees") && !cl.isTextTool()) {
            if (!takeValue(a, cl.openAttendeesUid))
                return std::nullopt;
        } else if (a == QLatin1String("--open-contacts") && !cl.isTextTool()) {
            cl.openContacts = true;
        } else if (a == QLatin1String("--open-location") && !cl.isTextTool()) {
            if (!takeValue(a, cl.openLocationUid))
                return std::nullopt;
        } else if (a == QLatin1String("--recurrence-frequency") && !cl.isTextTool()) {
            if (!takeValue(a, v))
                return std::nullopt;
            const QStringList names { QStringLiteral("daily"), QStringLiteral("weekly"), QStringLiteral("monthly"),
                QStringLiteral("yearly") };
            // `indexOf` yields 0 to 3 for the four names and -1 otherwise, which is also the value
            // meaning "not given".
            cl.recurrenceFrequency = int(names.indexOf(v));
            if (cl.recurrenceFrequency < 0) {
                error = QStringLiteral("--recurrence-frequency takes daily, weekly, monthly or yearly, not \"%1\"").arg(v);
                return std::nullopt;
            }
        } else if (a == QLatin1String("--size")) {
            if (!takeValue(a, v))
                return std::nullopt;
            cl.size = parseSize(v);
            if (!cl.size) {
                error = QStringLiteral("--size takes WIDTHxHEIGHT in pixels (100 to 8192), not \"%1\"").arg(v);
                return std::nullopt;
            }
        } else if (a == QLatin1String("--theme")) {
            if (!takeValue(a, cl.theme))
                return std::nullopt;
            const auto& themes = allThemes();
            // The name must equal the raw value of one of `allThemes()`.
            if (std::none_of(themes.begin(), themes.end(), [&](Theme t) { return themeRawValue(t) == cl.theme; })) {
                error = QStringLiteral("--theme takes a theme name such as \"darkSpace\" (see --theme-sheet), not \"%1\"")
                            .arg(cl.theme);
                return std::nullopt;
            }
        } else if (a == QLatin1String("--locale")) {
            // The locale text is stored without any check.
            if (!takeValue(a, cl.locale))
                return std::nullopt;
        } else if (a == QLatin1String("--now")) {
            if (!takeValue(a, v))
                return std::nullopt;
            cl.now = parseInstant(v);
            if (!cl.now) {
                error = QStringLiteral("--now takes an ISO date and time such as 2026-05-06T09:30, not \"%1\"").arg(v);
                return std::nullopt;
            }
        } else if (a == QLatin1String("--vdir")) {
            if (!takeValue(a, v))
                return std::nullopt;
            // Repeated roots are kept in the order given.
            cl.vdirRoots << v;
        } else {
            error = QStringLiteral("unknown argument \"%1\"").arg(a);
            return std::nullopt;
        }
    }
    // The checks between options run only after every argument is read, in this order, so the
    // first broken rule decides the message. `--open-editor` also passes this check, because it
    // fills `openEventUid`.
    if (!cl.openEventUid.isEmpty() && cl.mode != Mode::Screenshot && cl.mode != Mode::App) {
        error = QStringLiteral("--open-event only goes with the app or --screenshot");
        return std::nullopt;
    }
    // A picker alone still fails here outside screenshot mode, before the next check asks for an
    // editor.
    if ((cl.openEditor || cl.newEvent || !cl.editorPicker.isEmpty()) && cl.mode != Mode::Screenshot) {
        error = QStringLiteral("--open-editor, --new-event and --picker only go with --screenshot");
        return std::nullopt;
    }
    if (!cl.editorPicker.isEmpty() && !cl.openEditor && !cl.newEvent) {
        error = QStringLiteral("--picker needs an editor: --open-editor UID or --new-event");
        return std::nullopt;
    }
    if (cl.mode == Mode::Search) {
        cl.searchText = searchWords.join(QLatin1Char(' '));
        // Comparing the two emptiness flags catches both cases at once: neither given, or both
        // given.
        if (cl.searchText.isEmpty() == cl.searchTag.isEmpty()) {
            error = cl.searchText.isEmpty() ? QStringLiteral("search needs a TEXT to find in titles, or --tag TAG")
                                            : QStringLiteral("search takes either a TEXT or --tag TAG, not both");
            return std::nullopt;
        }
    } else if (!cl.searchText.isEmpty() && cl.mode != Mode::Screenshot) {
        error = QStringLiteral("--search only goes with --screenshot");
        return std::nullopt;
    }
    if ((!cl.openRecurrenceUid.isEmpty() || !cl.openAlertsUid.isEmpty() || !cl.openAttendeesUid.isEmpty()
            || !cl.openLocationUid.isEmpty())
        && cl.mode != Mode::Screenshot) {
        error = QStringLiteral(
            "--open-recurrence, --open-alerts, --open-attendees and --open-location only go with --screenshot");
        return std::nullopt;
    }
    // Each non-empty UID counts as one view; two or more fail. For example, `--open-alerts`
    // together with `--open-location` gives 2.
    if (int(!cl.openEventUid.isEmpty()) + int(!cl.openRecurrenceUid.isEmpty()) + int(!cl.openAlertsUid.isEmpty())
            + int(!cl.openAttendeesUid.isEmpty()) + int(!cl.openLocationUid.isEmpty())
        > 1) {
        error = QStringLiteral("--open-event, --open-recurrence, --open-alerts, --open-attendees and --open-location "
                               "open one view: give only one");
        return std::nullopt;
    }
    if (cl.openContacts && cl.openAttendeesUid.isEmpty()) {
        error = QStringLiteral("--open-contacts only goes with --open-attendees");
        return std::nullopt;
    }
    // -1 is the default, so any value from 0 up means `--recurrence-frequency` was given.
    if (cl.recurrenceFrequency >= 0 && cl.openRecurrenceUid.isEmpty()) {
        error = QStringLiteral("--recurrence-frequency only goes with --open-recurrence");
        return std::nullopt;
    }
    if (cl.midTurn && cl.mode != Mode::Screenshot) {
        error = QStringLiteral("--mid-turn only goes with --screenshot");
        return std::nullopt;
    }
    return cl;
}
