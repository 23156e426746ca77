#include "app/CommandStore.h"

#include <QCoreApplication>
#include <cstdio>

CommandStore::CommandStore(const CommandLine& commandLine)
    : m_suite(SettingsSuite::defaultFilePath())
    , m_settings(&m_suite)
    , m_options(EventStoreSingleton::userOptions(commandLine.vdirRoots))
    , m_store(m_options, &m_settings)
{
}

bool CommandStore::open()
{
    const bool granted = m_store.requestFullAccessAndWait();
    if (!granted)
        std::fprintf(stderr, "quillora: no access to the calendars (the data folder %s cannot be used)\n",
            qPrintable(m_options.localRoot));
    return granted;
}

int CommandStore::run(int argc, char** argv, const CommandLine& commandLine,
    const std::function<QStringList(CommandStore& command)>& produce)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quillora"));
    CommandStore command(commandLine);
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
