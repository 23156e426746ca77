#pragma once

// Calendars for the benchmarks, shaped like real files: 10,000 events in 5 vdir calendars
// spread over a span of years (two by default: 2025 and 2026), each file with its own
// VTIMEZONE block, about 5% repeating (some with overrides and exclusions, monthly series to
// the end of the span), some all-day, a third with notes. The same seed always writes the
// same files.
#include <QByteArray>
#include <QDate>
#include <QRandomGenerator>
#include <QString>

namespace GeneratedCalendars {

constexpr int kCalendars = 5;
constexpr int kEvents = 10000;

/// Which days the events fall on: `years` whole years around 2025 and 2026 (five years are
/// 2024 to 2028).
struct Span {
    int years = 2;
    QDate firstDay() const { return QDate(2025 - (years - 1) / 2, 1, 1); }
    int days() const { return int(firstDay().daysTo(firstDay().addYears(years))); }
};

/// The text of event file `n`.
QByteArray eventFile(int n, QRandomGenerator& rng, Span span = {});
/// Writes the calendars "calendar-0" … "calendar-4" below the vdir root `root`, their files
/// dated three days back (as another program left them; just-written files are not cached).
void write(const QString& root, Span span = {});

} // namespace GeneratedCalendars
