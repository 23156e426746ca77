#pragma once

#include "app/CommandLine.h"
#include "calendar/EventStoreSingleton.h"
#include "settings/Settings.h"
#include "settings/SettingsSuite.h"

#include <QStringList>
#include <functional>

/// The calendar store of a text-only command (`agenda`, `search`): the user's settings file,
/// the local calendars, the cache and this run's --vdir roots, as the app opens them.
class CommandStore {
public:
    /// Which birthdays a command can print, from the user's settings.
    using BirthdayScopeOf = std::function<BirthdayScope(const Settings& settings)>;

    /// `birthdays` null: every birthday becomes an event.
    explicit CommandStore(const CommandLine& commandLine, const BirthdayScopeOf& birthdays = nullptr);

    /// Runs a text command in its own QCoreApplication: opens the store and prints the lines
    /// `produce` makes from it, each followed by a line feed. Returns the exit code. The store
    /// makes events only of the birthdays `birthdays` says the command can print.
    static int run(int argc, char** argv, const CommandLine& commandLine,
        const std::function<QStringList(CommandStore& command)>& produce, const BirthdayScopeOf& birthdays = nullptr);

    /// Asks for access and waits for the answer; on a refusal says why on the standard error.
    bool open();

    const Settings& settings() const { return m_settings; }
    EventStoreSingleton& store() { return m_store; }

private:
    static EventStore::Options optionsFor(const CommandLine& commandLine, const Settings& settings,
                                          const BirthdayScopeOf& birthdays);

    SettingsSuite m_suite;
    Settings m_settings;
    EventStore::Options m_options;
    EventStoreSingleton m_store;
};
