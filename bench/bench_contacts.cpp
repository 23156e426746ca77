// Reading an address book of 2,000 contacts from a folder with one .vcf file per contact,
// as vdirsyncer leaves a CardDAV address book: every file read, parsed and flattened into
// the e-mail and address entries. The cards take the shapes of the common exporters: vCard
// 3.0 with grouped e-mail and a folded photo line, 4.0 with a no-year birthday, and 2.1 in
// quoted-printable Windows-1252. Then the contact picker's filter over 2,000 e-mail entries,
// once per keystroke.
#include "places/ContactFilter.h"
#include "places/ContactStore.h"
#include "platform/contacts/VCardReader.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kContacts = 2000;

QByteArray card(int i)
{
    const QByteArray n = QByteArray::number(i);
    switch (i % 3) {
    case 0:
        return "BEGIN:VCARD\r\nVERSION:3.0\r\nPRODID:-//Apple Inc.//macOS 14.5//EN\r\nN:Lindqvist" + n + ";Maja;Elin;;\r\n"
               "FN:Maja Elin Lindqvist" + n + "\r\nORG:Nordlicht Design AB;\r\n"
               "item1.EMAIL;type=INTERNET;type=pref:maja" + n + "@nordlicht.se\r\nitem1.X-ABLabel:_$!<Other>!$_\r\n"
               "EMAIL;type=INTERNET;type=HOME:maja" + n + "@example.org\r\nTEL;type=CELL:+46 70 123 45 67\r\n"
               "item2.ADR;type=HOME:;;Storgatan " + n + "\\nLägenhet 4;Stockholm;;114 55;Sweden\r\n"
               "BDAY;X-APPLE-OMIT-YEAR=1604:1604-03-15\r\n"
               "PHOTO;ENCODING=b;TYPE=JPEG:" + QByteArray(74, 'Q') + "\r\n " + QByteArray(74, 'Q') + "\r\n " + QByteArray(74, 'Q') + "\r\n"
               "UID:apple-" + n + "\r\nEND:VCARD\r\n";
    case 1:
        return "BEGIN:VCARD\nVERSION:4.0\nUID:urn:uuid:tb-" + n + "\nFN:Sofía Martínez " + n + "\nN:Martínez " + n + ";Sofía;;;\n"
               "EMAIL;PREF=1:sofia" + n + "@martinez-ruiz.es\n"
               "ADR;TYPE=home:;;Calle Mayor " + n + "\\, 2º B;Madrid;Madrid;28013;España\nBDAY;VALUE=DATE:--1224\nEND:VCARD\n";
    default:
        return "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=Windows-1252:M\xfcller" + n + ";J\xfcrgen\r\n"
               "EMAIL;PREF;INTERNET:juergen" + n + "@grosshandel-example.de\r\n"
               "ADR;WORK;ENCODING=QUOTED-PRINTABLE;CHARSET=Windows-1252:;;Gewerbepark S=FCd=0D=0AHalle " + n + "=\r\n"
               "=0D=0ATor 2;Ulm;;89077;Deutschland\r\nBDAY:19650708\r\nEND:VCARD\r\n";
    }
}

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

void BM_FetchTwoThousandContactFiles(benchmark::State& state)
{
    QTemporaryDir dir;
    for (int i = 0; i < kContacts; ++i) {
        QFile f(dir.path() + QStringLiteral("/contact-%1.vcf").arg(i));
        if (!f.open(QIODevice::WriteOnly))
            state.SkipWithError("cannot write the address book");
        f.write(card(i));
    }
    const QtMessageHandler previous = qInstallMessageHandler(quiet);
    ContactStore store({dir.path()});
    for (auto _ : state) {
        store.fetch();
        benchmark::DoNotOptimize(store.emailContacts().data());
    }
    qInstallMessageHandler(previous);
    state.counters["contacts"] = double(store.contacts().size());
    state.counters["emails"] = double(store.emailContacts().size());
}
BENCHMARK(BM_FetchTwoThousandContactFiles)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

// The parsing alone, on the same 2,000 cards in one file.
void BM_ReadTwoThousandCards(benchmark::State& state)
{
    QByteArray text;
    for (int i = 0; i < kContacts; ++i)
        text += card(i);
    for (auto _ : state)
        benchmark::DoNotOptimize(VCardReader::read(text).cards.size());
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_ReadTwoThousandCards)->Unit(benchmark::kMillisecond);

// One keystroke in the contact picker: the 2,000 e-mail entries filtered on the text typed so
// far, and the matching entries copied into the list's rows. The texts walk through typing a
// name, letter by letter, in mixed case.
void BM_FilterTwoThousandEmailEntriesPerKeystroke(benchmark::State& state)
{
    QByteArray text;
    for (int i = 0; i < kContacts; ++i)
        text += card(i);
    QList<BasicContact> entries = Contacts::emailContacts(VCardReader::read(text).cards);
    entries.resize(kContacts);
    const QString typed = QStringLiteral("SofÍa MartÍnez 19");
    QStringList keystrokes;
    for (int n = 1; n <= typed.size(); ++n)
        keystrokes << typed.left(n);
    qsizetype k = 0;
    qsizetype matched = 0;
    for (auto _ : state) {
        const QList<int> rows = Contacts::matchingEmailContacts(entries, keystrokes[k++ % keystrokes.size()]);
        QList<BasicContact> shown;
        shown.reserve(rows.size());
        for (int i : rows)
            shown << entries[i];
        matched += shown.size();
        benchmark::DoNotOptimize(shown.data());
    }
    state.counters["entries"] = double(entries.size());
    state.counters["rows per keystroke"] = double(matched) / double(state.iterations());
}
BENCHMARK(BM_FilterTwoThousandEmailEntriesPerKeystroke)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
