#pragma once

// Calendars for the benchmarks, shaped like real files: 10,000 events in 5 vdir calendars
// between 2025-01-01 and 2026-12-31, each file with its own VTIMEZONE block, about 5%
// repeating (some with overrides and exclusions), some all-day, a third with notes. The
// same seed always writes the same files.
#include <QByteArray>
#include <QDate>
#include <QRandomGenerator>
#include <QString>

namespace GeneratedCalendars {

constexpr int kCalendars = 5;
constexpr int kEvents = 10000;
inline const QDate kFirstDay(2025, 1, 1);
constexpr int kDays = 730;

/// The text of event file `n`.
QByteArray eventFile(int n, QRandomGenerator& rng);
/// Writes the calendars "calendar-0" … "calendar-4" below the vdir root `root`, their files
/// dated three days back (as another program left them; just-written files are not cached).
void write(const QString& root);

} // namespace GeneratedCalendars
