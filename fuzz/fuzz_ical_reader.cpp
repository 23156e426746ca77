// libFuzzer target for the calendar file reader. Build with clang:
//   cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DQUILLORA_FUZZ=ON \
//         -DQUILLORA_BUILD_TESTS=OFF -DQUILLORA_BUILD_BENCH=OFF
//   ninja -C build-fuzz fuzz_ical_reader
//   build-fuzz/fuzz/fuzz_ical_reader -max_len=4096 -dict=fuzz/ical.dict CORPUS_DIR tests/data/store/fuzz
#include "IcalReaderFuzzEntry.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool pinned = [] {
        setenv("TZ", "Europe/Berlin", 1);
        return true;
    }();
    (void)pinned;
    const QString difference = exerciseIcalReader(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!difference.isEmpty()) {
        fprintf(stderr, "quick reader differs from libical: %s\n", qPrintable(difference));
        abort();
    }
    return 0;
}
