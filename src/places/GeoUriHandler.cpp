/*
 * Runs xdg-mime once to ask which application opens geo: links, and turns the outcome into a
 * single boolean call. The process, a timer parented to it and a shared one-shot callback race
 * each other. A clean exit, a failure to start or the timer each go through `give`, which empties
 * the callback so that no later event can call it a second time.
 */
#include "places/GeoUriHandler.h"

#include <QProcess>
#include <QTimer>
#include <memory>
#include <utility>

void askForGeoUriHandler(QObject* context, std::function<void(bool named)> answer, int timeoutMs)
{
    auto* query = new QProcess(context);
    auto* timeout = new QTimer(query);
    // Whichever comes first answers; the process goes once it has ended.
    auto once = std::make_shared<std::function<void(bool)>>(std::move(answer));
    // Stops the timer so it cannot fire after an answer. It deletes the process only once it has
    // stopped: after a kill, the later `finished` runs `give` again, finds the callback empty, and
    // deletes the process then.
    const auto give = [query, timeout, once](bool named) {
        timeout->stop();
        if (*once) {
            const auto f = std::exchange(*once, nullptr);
            f(named);
        }
        if (query->state() == QProcess::NotRunning)
            query->deleteLater();
    };
    QObject::connect(query, &QProcess::finished, query, [query, give](int exitCode, QProcess::ExitStatus status) {
        // Named only when xdg-mime exited normally with code 0 and printed something; empty output
        // means no default handler.
        give(status == QProcess::NormalExit && exitCode == 0 && !query->readAllStandardOutput().trimmed().isEmpty());
    });
    QObject::connect(query, &QProcess::errorOccurred, query, [give](QProcess::ProcessError error) {
        // Only a failure to start answers here, since a process that started reports through
        // `finished`.
        if (error == QProcess::FailedToStart)
            give(false);
    });
    timeout->setSingleShot(true);
    QObject::connect(timeout, &QTimer::timeout, query, [query, give] {
        give(false);
        query->kill(); // `finished` follows and removes it
    });
    timeout->start(timeoutMs);
    query->start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
                                              QStringLiteral("x-scheme-handler/geo")});
}
