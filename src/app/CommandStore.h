#pragma once

#include "app/CommandLine.h"
#include "calendar/EventStoreSingleton.h"
#include "settings/Settings.h"
#include "settings/SettingsSuite.h"

/// The calendar store of a text-only command (`agenda`, `search`): the user's settings file,
/// the local calendars, the cache and this run's --vdir roots, as the app opens them.
class CommandStore {
public:
    explicit CommandStore(const CommandLine& commandLine);

    /// Asks for access and waits for the answer; on a refusal says why on the standard error.
    bool open();

    const Settings& settings() const { return m_settings; }
    EventStoreSingleton& store() { return m_store; }

private:
    static EventStore::Options options(const CommandLine& commandLine);

    SettingsSuite m_suite;
    Settings m_settings;
    EventStore::Options m_options;
    EventStoreSingleton m_store;
};
