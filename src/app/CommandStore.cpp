/*
 * Opens the calendar store for the text commands and prints what they produce. The constructor
 * fills the members in declaration order (suite, settings, options, store), and each reads the one
 * before it. `run` makes a `QCoreApplication`, opens the store, calls `produce` once and writes
 * each line as UTF-8 followed by a line feed.
 */
#include "app/CommandStore.h"

#include <QCoreApplication>
#include <cstdio>

CommandStore::CommandStore(const CommandLine& commandLine, const BirthdayScopeOf& birthdays)
    : m_suite(SettingsSuite::defaultFilePath())
    , m_settings(&m_suite)
    , m_options(optionsFor(commandLine, m_settings, birthdays))
    , m_store(m_options, &m_settings)
{
}

EventStore::Options CommandStore::optionsFor(const CommandLine& commandLine, const Settings& settings,
                                             const BirthdayScopeOf& birthdays)
{
    EventStore::Options options = EventStoreSingleton::userOptions(commandLine.vdirRoots);
    // The birthday scope is applied only when contacts are not loaded in the background and a
    // callback is given.
    if (birthdays && !options.contactsInBackground)
        options.birthdayScope = birthdays(settings);
    return options;
}

bool CommandStore::open()
{
    // This blocks until the store answers.
    const bool granted = m_store.requestFullAccessAndWait();
    if (!granted)
        std::fprintf(stderr, "quillora: no access to the calendars (the data folder %s cannot be used)\n",
            qPrintable(m_options.localRoot));
    return granted;
}

int CommandStore::run(int argc, char** argv, const CommandLine& commandLine,
    const std::function<QStringList(CommandStore& command)>& produce, const BirthdayScopeOf& birthdays)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quillora"));
    // `command` is declared after `app`, so it is destroyed first.
    CommandStore command(commandLine, birthdays);
    // On refusal nothing reaches standard output and the exit code is 1.
    if (!command.open())
        return 1;
    for (const QString& line : produce(command)) {
        const QByteArray bytes = line.toUtf8();
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
        std::fputc('\n', stdout);
    }
    std::fflush(stdout);
    return 0;
}
