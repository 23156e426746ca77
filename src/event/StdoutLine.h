#pragma once

#include <QString>
#include <cstdio>

/// Writes one diagnostic line of the event subsystem to standard output (these fixed lines
/// are part of the program's behaviour, so they bypass the logging categories).
inline void writeStdoutLine(const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}
