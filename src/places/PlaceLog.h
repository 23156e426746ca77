#pragma once

#include <QString>
#include <cstdio>

/// Writes one diagnostic line of the place services to standard output: every failed request
/// leaves exactly one such line, and the fixed lines of the position and geocoding steps
/// belong to the program's behaviour, so they bypass the logging categories.
inline void writePlaceLine(const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}
