// Every fixture, the inputs the fuzzer found (tests/data/store/fuzz), and deterministic
// damage of each (cut after every line, every line dropped, bytes flipped) go through the
// reader, the expander and the editable document. The test passes when none of them crashes,
// hangs or trips the sanitizers of a fuzzing build, and the quick reader reads every input it
// takes exactly as libical does.
#include "../../../fuzz/IcalReaderFuzzEntry.h"
#include "TestEnvironment.h"

#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

QList<QByteArray> corpus()
{
    QList<QByteArray> inputs;
    QDirIterator it(TestEnvironment::dataFile(QStringLiteral("store")), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.size() < 64 * 1024 && f.open(QIODevice::ReadOnly))
            inputs << f.readAll();
    }
    return inputs;
}

} // namespace

TEST(ReaderCorpus, DamagedInputsAreHandled)
{
    const QList<QByteArray> inputs = corpus();
    ASSERT_GT(inputs.size(), 10);
    QRandomGenerator rng(5545);
    int runs = 0;
    auto exerciseIcalReader = [](const QByteArray& bytes) {
        const QString difference = ::exerciseIcalReader(bytes);
        EXPECT_TRUE(difference.isEmpty()) << qPrintable(difference) << "\n" << bytes.constData();
    };
    for (const QByteArray& input : inputs) {
        exerciseIcalReader(input);
        const QList<QByteArray> lines = input.split('\n');
        QByteArray prefix;
        for (int i = 0; i < lines.size(); ++i) {
            prefix += lines[i] + '\n';
            exerciseIcalReader(prefix); // cut after line i
            QList<QByteArray> without = lines;
            without.removeAt(i);
            exerciseIcalReader(without.join('\n')); // line i missing
            runs += 2;
        }
        for (int k = 0; k < 40 && !input.isEmpty(); ++k) {
            QByteArray flipped = input;
            for (int n = 0; n < 3; ++n)
                flipped[rng.bounded(int(flipped.size()))] = char(rng.bounded(256));
            exerciseIcalReader(flipped);
            ++runs;
        }
    }
    EXPECT_GT(runs, 500);
}
