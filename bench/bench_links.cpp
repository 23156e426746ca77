// Finding the links of 10 KB of event notes: web and e-mail addresses and phone numbers in
// the German region, as the event summary does each time it shows notes. The notes mix
// prose with what real notes carry: dates, times, room numbers, one phone number, one web
// address and one e-mail address in every few lines.
#include "event/TextLinkFinder.h"
#include "event/WebLinkFinder.h"

#include <QString>
#include <benchmark/benchmark.h>

static QString tenKilobytesOfNotes()
{
    const QString lines[] = {
        QStringLiteral("Quarterly review with the planning team, bring the printed agenda and the slides.\n"),
        QStringLiteral("Room 4.12, second floor; coffee at 10:00, lunch 12:30–13:15 for 8 people.\n"),
        QStringLiteral("Dial-in: 030 1234567 (PIN 4711), or join at https://meet.example.com/j/quarterly-review\n"),
        QStringLiteral("Questions to anna.berg@example.org before 14.12.2026, see also www.example.de/faq.\n"),
        QStringLiteral("Zur Übergabe: Schlüssel bei Frau Müller, Büro 0171 2345678, Parkplatz 3 (Einfahrt B).\n"),
        QStringLiteral("Notes in report.pdf and notes.md, e.g. the budget; details (https://en.wikipedia.org/wiki/Budget_(economics)).\n"),
    };
    QString notes;
    for (int i = 0; notes.toUtf8().size() < 10 * 1024; ++i)
        notes += lines[i % std::size(lines)];
    return notes;
}

static void BM_FindLinksInTenKilobytesOfNotes(benchmark::State& state)
{
    const QString notes = tenKilobytesOfNotes();
    const TextLinkFinder finder(QStringLiteral("DE"));
    qsizetype found = 0;
    for (auto _ : state) {
        const QList<TextLink> links = finder.find(notes);
        found = links.size();
        benchmark::DoNotOptimize(links.data());
    }
    state.counters["links"] = double(found);
    state.SetBytesProcessed(state.iterations() * notes.toUtf8().size());
}
BENCHMARK(BM_FindLinksInTenKilobytesOfNotes)->Unit(benchmark::kMillisecond);

// The two halves apart: our own address finder, and libphonenumber's matcher on the
// stretches that hold enough digits.
static void BM_WebAndEmailAddresses(benchmark::State& state)
{
    const QString notes = tenKilobytesOfNotes();
    for (auto _ : state)
        benchmark::DoNotOptimize(WebLinkFinder::find(notes).size());
}
BENCHMARK(BM_WebAndEmailAddresses)->Unit(benchmark::kMillisecond);

static void BM_PhoneNumbers(benchmark::State& state)
{
    const QString notes = tenKilobytesOfNotes();
    const PhoneNumberFinder finder(QStringLiteral("DE"));
    for (auto _ : state)
        benchmark::DoNotOptimize(finder.find(notes).size());
}
BENCHMARK(BM_PhoneNumbers)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
