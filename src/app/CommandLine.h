#pragma once

#include <QDate>
#include <QDateTime>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

/// The parsed command line (see `usage()`); every mode goes through the same code as the app.
struct CommandLine {
    enum class Mode { App, Screenshot, Agenda, Search, ThemeSheet, Help };

    Mode mode = Mode::App;
    QString outputFile;              ///< --screenshot FILE / --theme-sheet FILE
    QString tab;                     ///< --tab year|month|week|day|search|settings
    std::optional<QDate> date;       ///< --date YYYY-MM-DD
    std::optional<QSize> size;       ///< --size WxH
    QString theme;                   ///< --theme NAME (this run's theme)
    QString locale;                  ///< --locale ll_CC
    std::optional<QDateTime> now;    ///< --now ISO-DATETIME
    QStringList vdirRoots;           ///< --vdir PATH (repeatable)
    std::optional<QDate> agendaFrom; ///< agenda --from
    int agendaDays = 1;              ///< agenda --days
    bool exitAfterFirstFrame = false; ///< --exit-after-first-frame (start-up measurements)
    std::optional<double> midTurn;   ///< --mid-turn FRACTION: a screenshot caught mid-turn
    QString openEventUid;            ///< --open-event UID: the app or a screenshot with that event's dialog open
    bool openEditor = false;         ///< --open-editor UID: that event's dialog and its editor open
    bool newEvent = false;           ///< --new-event: the new-event editor of --date open
    QString editorPicker;            ///< --picker date|time: the editor's start date or time picker open
    QString searchText;              ///< search TEXT; --search TEXT: a screenshot with that search run
    QString searchTag;               ///< search --tag TAG

    /// The modes that print text and never show a window.
    bool isTextTool() const { return mode == Mode::Agenda || mode == Mode::Search; }
    QString openRecurrenceUid;       ///< --open-recurrence UID: that event's recurrence choices open
    QString openAlertsUid;           ///< --open-alerts UID: that event's alert rows
    QString openAttendeesUid;        ///< --open-attendees UID: that event's attendee section
    bool openContacts = false;       ///< --open-contacts: with --open-attendees, the contact picker over it
    QString openLocationUid;         ///< --open-location UID: the location editor of that event
    /// --recurrence-frequency daily|weekly|monthly|yearly: with --open-recurrence, the full
    /// recurrence editor open on that frequency (0 … 3); -1 shows the predefined list.
    int recurrenceFrequency = -1;

    static QString usage();
    /// Parses `args` (without the program name). On a mistake returns nothing and sets `error`.
    static std::optional<CommandLine> parse(const QStringList& args, QString& error);
};
