#pragma once

// The home the page benchmarks run in: a temporary folder with calendars written for the
// benchmark, an app context whose store has answered for access, its QML engine and one
// offscreen window (software renderer, as the screenshots draw). Nothing touches the real
// home.
#include "app/ui/AppContext.h"
#include "pages/ui/PagerController.h"

#include <QDate>
#include <QList>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <memory>

class BenchDiary {
public:
    /// Points XDG_* at a temporary home. Make it before the application object.
    BenchDiary();

    /// A calendar folder with its colour.
    bool addCalendar(const QString& name, const QByteArray& color);
    /// One event file in `calendar`: timed from `hour` for 45 minutes, or all-day when `hour`
    /// is negative; `notes` as the DESCRIPTION's text (escaped), if any.
    bool addEvent(const QString& calendar, const QString& uid, const QDate& day, int hour, const QByteArray& title,
        const QByteArray& notes = {});
    /// The settings file's JSON.
    bool writeSettings(const QByteArray& json);
    /// Two calendars; each day of `days` holds the same ten events (two all-day, two tasks,
    /// three markers); on the days of `emojiDays` two titles carry an emoji.
    bool addTenEventDays(const QList<QDate>& days, const QList<QDate>& emojiDays = {});

    /// Builds the app context, the engine and the window, and waits until the store has
    /// answered; then runs the benchmarks the command line asks for and closes it all again.
    int run(int argc, char** argv);

    /// Makes `qml` (a component with `import Quillora`), sizes the window and the item made to
    /// `size` and puts the item into the window. Null with the reason in `error` when the
    /// component fails.
    std::unique_ptr<QQuickItem> showInWindow(const QByteArray& qml, QSize size, QString& error);

    /// The diary whose benchmarks are running.
    static BenchDiary& current() { return *s_current; }
    AppContext& context() { return *m_context; }
    QQmlApplicationEngine& engine() { return *m_engine; }
    QQuickWindow& window() { return *m_window; }

private:
    QTemporaryDir m_home;
    bool m_ok = true;
    std::unique_ptr<AppContext> m_context;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    static BenchDiary* s_current;
};

/// The process's resident memory in megabytes.
double residentMegabytes();

/// One turn by the finger in `window`: held 0.6 of a page into the turn for one frame, then
/// carried past the page, let go and settled, and what it left behind deleted.
void turnByFinger(QQuickWindow& window, PagerController& pager, PagerController::Motion motion);
