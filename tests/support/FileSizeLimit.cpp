/*
 * Forks, lowers RLIMIT_FSIZE in the child, runs `work` there and sends its text back through a
 * pipe. The parent reads until end of file or a one-minute deadline, then reaps the child and
 * turns any failure into a message instead of the answer.
 */
#include "FileSizeLimit.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <cerrno>
#include <csignal>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

QString runWithFileSizeLimit(qint64 maxFileSize, const std::function<QString()>& work)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return QStringLiteral("no pipe");
    const pid_t pid = ::fork();
    if (pid < 0)
        return QStringLiteral("no fork");
    if (pid == 0) {
        ::close(fds[0]);
        // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of killing the
        // child.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit {rlim_t(maxFileSize), rlim_t(maxFileSize)};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(2);
        const QByteArray answer = work().toUtf8();
        qsizetype sent = 0;
        while (sent < answer.size()) {
            const ssize_t n = ::write(fds[1], answer.constData() + sent, size_t(answer.size() - sent));
            if (n <= 0)
                ::_exit(3);
            sent += n;
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    // The child has only this thread: work that waits for a thread pool the parent had started
    // would wait for ever. It is stopped after a while and the test fails instead of hanging.
    QDeadlineTimer deadline(60000);
    QByteArray answer;
    bool finished = false;
    for (;;) {
        pollfd p {fds[0], POLLIN, 0};
        // A poll error other than an interrupt, or a timeout (0), ends the loop with finished
        // still false.
        const int ready = ::poll(&p, 1, int(deadline.remainingTime()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        char buffer[4096];
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // Only end of file, the child having closed its end by exiting, counts as finished; a
            // read error does not.
            finished = n == 0;
            break;
        }
        answer.append(buffer, n);
    }
    ::close(fds[0]);
    // Killing first means waitpid cannot block on a child that is still running.
    if (!finished)
        ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!finished)
        return QStringLiteral("the child process did not finish within a minute");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QStringLiteral("the child process ended with status %1").arg(status);
    return QString::fromUtf8(answer);
}
