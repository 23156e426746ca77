#pragma once

// The calendars the page benchmarks show: two coloured calendars in a temporary home, each
// day given holds the same ten events (two all-day, two tasks, three markers; an emoji day's
// titles carry two emoji), and an app context whose store has answered for access. Nothing
// touches the real home.
#include "app/ui/AppContext.h"

#include <QDate>
#include <QList>
#include <QQmlApplicationEngine>
#include <QTemporaryDir>
#include <memory>

class BenchDiary {
public:
    /// Points XDG_* at a temporary home and writes ten events on each of `days` (two emoji
    /// in the titles of the days in `emojiDays`). Call before the application object exists.
    BenchDiary(const QList<QDate>& days, const QList<QDate>& emojiDays = {});
    /// Builds the app context and the engine, and waits until the store has answered.
    void start();
    /// Closes the engine and the context; call while the application object still exists.
    void stop();

    bool ok() const { return m_ok; }
    AppContext& context() { return *m_context; }
    QQmlApplicationEngine& engine() { return *m_engine; }

private:
    QTemporaryDir m_home;
    bool m_ok = false;
    std::unique_ptr<AppContext> m_context;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
};
