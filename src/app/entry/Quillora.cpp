// `quillora`: the command-line front door. It parses the command line and runs the text-only
// tools (`agenda`, `search`) on QtCore alone; everything that shows pixels is handed to `quillora-app`
// with the same arguments, so a command that only prints text never loads Qt Gui or Quick.
#include "app/AgendaCommand.h"
#include "app/CommandLine.h"
#include "app/SearchCommand.h"
#include "util/Clock.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <unicode/locid.h>
#include <unistd.h>

namespace {
void applyLocale(const QString& name)
{
    if (name.isEmpty())
        return;
    QLocale::setDefault(QLocale(name));
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale(name.toUtf8().constData()), status);
}

/// The folder of the running executable, from /proc (argv[0] may be a bare name on PATH).
std::string executableFolder()
{
    char path[4096];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return {};
    std::string s(path, size_t(n));
    const size_t slash = s.rfind('/');
    return slash == std::string::npos ? std::string() : s.substr(0, slash);
}

/// Replaces this process with the graphical program: beside this one in a build tree, else
/// where `cmake --install` puts it.
int execGraphicalProgram(char** argv)
{
    const std::string folder = executableFolder();
    const std::string beside = folder + "/quillora-app";
    // An installed tree may have been moved or installed under another prefix.
    const std::string relative = folder + "/../" QUILLORA_LIBEXEC_RELATIVE "/quillora-app";
    const std::string installed = QUILLORA_LIBEXEC_DIR "/quillora-app";
    for (const std::string& candidate : {beside, relative, installed}) {
        if (::access(candidate.c_str(), X_OK) == 0) {
            ::execv(candidate.c_str(), argv);
            std::fprintf(stderr, "quillora: cannot start %s: %s\n", candidate.c_str(), std::strerror(errno));
            return 1;
        }
    }
    std::fprintf(stderr, "quillora: the graphical program quillora-app is not installed (looked in %s and %s)\n",
                 beside.c_str(), installed.c_str());
    return 1;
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
    const CommandLine& cl = *parsed;
    switch (cl.mode) {
    case CommandLine::Mode::Help:
        std::printf("%s", qPrintable(CommandLine::usage()));
        return 0;
    case CommandLine::Mode::Agenda:
        applyLocale(cl.locale);
        if (cl.now)
            Clock::setFixedNow(*cl.now);
        return AgendaCommand::run(argc, argv, cl);
    case CommandLine::Mode::Search:
        applyLocale(cl.locale);
        if (cl.now)
            Clock::setFixedNow(*cl.now);
        return SearchCommand::run(argc, argv, cl);
    default:
        return execGraphicalProgram(argv);
    }
}
