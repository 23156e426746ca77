/*
 * Entry point of the graphical program. It parses the same command line as the launcher and
 * applies the locale and fixed clock. It then prints help, refuses the text-only tools, renders a
 * theme sheet or a screenshot offscreen, or starts the interactive window. The screenshot and
 * interactive paths both build an AppContext, prepare the QML engine and load the main window, in
 * that order. Without any display variable, the app mode falls back to an offscreen render of the
 * week page.
 */
#include "app/CommandLine.h"
#include "app/MainViewController.h"
#include "app/ui/AppContext.h"
#include "app/ui/EventDialogOpener.h"
#include "app/ui/ScreenshotRenderer.h"
#include "appearance/ui/ThemeSheet.h"
#include "util/Clock.h"

#include <QGuiApplication>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <cstdio>
#include <cstdlib>
#include <unicode/locid.h>

namespace {
// Sets both Qt's and ICU's default locale so that both libraries format with it; an empty name
// keeps the system default, and the ICU status is not checked.
void applyLocale(const QString& name)
{
    if (name.isEmpty())
        return;
    QLocale::setDefault(QLocale(name));
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale(name.toUtf8().constData()), status);
}

bool hasDisplay()
{
    // Any one variable counts, so a QT_QPA_PLATFORM set to offscreen also counts as a display.
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

int renderOffscreen(int argc, char** argv, CommandLine cl)
{
    // Set before QGuiApplication is constructed, because the platform plugin is chosen during
    // construction.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    AppContext::installTranslations(QLocale().name());
    AppContext context(cl);
    QQmlApplicationEngine engine;
    context.prepareEngine(engine);
    QQuickWindow* window = context.loadMainWindow(engine);
    if (!window) {
        std::fprintf(stderr, "quillora: the user interface failed to load\n");
        return 1;
    }
    // Used when the command line gives no size.
    const QSize size = cl.size.value_or(QSize(1366, 1024));
    window->resize(size);
    ScreenshotRenderer renderer(window, cl.outputFile);
    if (cl.midTurn)
        renderer.setMidTurn(*cl.midTurn);
    renderer.setOpenEvent(cl.openEventUid);
    renderer.setOpenEditor(cl.openEditor);
    // Without a date, the new event falls on today by Clock, which honours a fixed --now.
    if (cl.newEvent)
        renderer.setNewEvent(cl.date.value_or(Clock::now().date()));
    renderer.setEditorPicker(cl.editorPicker);
    renderer.setSearch(cl.searchText);
    if (!cl.openRecurrenceUid.isEmpty())
        renderer.setOpenEventPart(cl.openRecurrenceUid, QStringLiteral("recurrence"), cl.recurrenceFrequency);
    if (!cl.openAlertsUid.isEmpty())
        renderer.setOpenEventPart(cl.openAlertsUid, QStringLiteral("alerts"));
    if (!cl.openAttendeesUid.isEmpty())
        renderer.setOpenEventPart(cl.openAttendeesUid, cl.openContacts ? QStringLiteral("contacts") : QStringLiteral("attendees"));
    if (!cl.openLocationUid.isEmpty())
        renderer.setOpenEventPart(cl.openLocationUid, QStringLiteral("location"));
    // The card shown while the store is asked for access is a moment, not a screen.
    renderer.setReadyCheck([&context] {
        return context.mainViewController()->screen() != MainViewController::AccessPendingCard;
    });
    // Stays 1 if the event loop ends without the renderer reporting.
    int rc = 1;
    QObject::connect(&renderer, &ScreenshotRenderer::finished, &app, [&](bool ok) {
        rc = ok ? 0 : 1;
        app.quit();
    });
    renderer.start();
    app.exec();
    return rc;
}

int renderThemeSheet(int argc, char** argv, const CommandLine& cl)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    AppContext::installTranslations(QLocale().name());
    // The theme sheet is rendered directly; no event loop is started.
    return ThemeSheet::run(cl.outputFile);
}
} // namespace

int main(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    QString error;
    std::optional<CommandLine> parsed = CommandLine::parse(args, error);
    if (!parsed) {
        std::fprintf(stderr, "quillora: %s\n%s", qPrintable(error), qPrintable(CommandLine::usage()));
        return 2;
    }
    CommandLine cl = *parsed;
    // Applied before the mode switch so the screenshot and theme sheet paths also use them.
    applyLocale(cl.locale);
    if (cl.now)
        Clock::setFixedNow(*cl.now);

    switch (cl.mode) {
    case CommandLine::Mode::Help:
        std::printf("%s", qPrintable(CommandLine::usage()));
        return 0;
    case CommandLine::Mode::Agenda:
    case CommandLine::Mode::Search:
        // The launcher runs the command-line tools itself; reaching here means it was bypassed.
        std::fprintf(stderr, "quillora-app: run command-line tools through quillora\n");
        return 2;
    case CommandLine::Mode::ThemeSheet:
        return renderThemeSheet(argc, argv, cl);
    case CommandLine::Mode::Screenshot:
        return renderOffscreen(argc, argv, cl);
    case CommandLine::Mode::App:
        break;
    }

    // The fallback forces the week tab and writes a fixed file name into the working directory.
    if (!hasDisplay()) {
        cl.mode = CommandLine::Mode::Screenshot;
        cl.tab = QStringLiteral("week");
        cl.outputFile = QStringLiteral("quillora-week.png");
        std::printf("quillora: no display found; rendering the week page to %s instead\n", qPrintable(cl.outputFile));
        return renderOffscreen(argc, argv, cl);
    }

    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Quillora"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.marblefox.Quillora"));
    AppContext::installTranslations(QLocale().name());
    AppContext context(cl);
    QQmlApplicationEngine engine;
    context.prepareEngine(engine);
    QQuickWindow* window = context.loadMainWindow(engine);
    if (!window) {
        std::fprintf(stderr, "quillora: the user interface failed to load\n");
        return 1;
    }
    if (!cl.openEventUid.isEmpty())
        EventDialogOpener::openWhenShown(window, cl.openEventUid);
    if (cl.exitAfterFirstFrame) {
        // Start-up measurements stop the clock at the first frame that shows the diary (or
        // the card shown instead of it), without the time a normal exit spends tearing down.
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [&context] {
            if (context.mainViewController()->screen() == MainViewController::AccessPendingCard)
                return;
            std::fputs("first frame\n", stdout);
            std::fflush(stdout);
            // _Exit skips destructors and atexit handlers and does not flush stdio, hence the
            // flush just before.
            std::_Exit(0);
        });
    }
    return app.exec();
}
