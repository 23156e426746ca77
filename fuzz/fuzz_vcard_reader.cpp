// libFuzzer target for the contact file reader. Build as fuzz_ical_reader says, then:
//   ninja -C build-fuzz fuzz_vcard_reader
//   build-fuzz/fuzz/fuzz_vcard_reader -max_len=8192 -dict=fuzz/vcard.dict CORPUS_DIR tests/data/contacts
#include "VCardReaderFuzzEntry.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString problem = exerciseVCardReader(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!problem.isEmpty()) {
        fprintf(stderr, "vCard reader: %s\n", qPrintable(problem));
        abort();
    }
    return 0;
}
