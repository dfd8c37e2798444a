// Fuzz target: the bytes of a top-ten table file, read as the table screen and
// a retiring career read it.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "career/top_ten.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kontio;
    const TopTenKind& kind = kTopTenKinds[0];
    fuzzing::writeGameFile(kind.file, data, size);
    // Whatever the file holds, the entries that can be read are kept and the
    // table is whole: a career finds its place in it and enters it.
    StoredTopTen stored = loadTopTen(fuzzing::scratchInstallation(), kind);
    TopTenTable& table = stored.table;
    // A table of another shape keeps no entry; any table read stays best first.
    if (stored.misshapen && table != freshTopTen(kind)) __builtin_trap();
    for (int i = 1; i < kTopTenPlaces; ++i) {
        const auto before = parseStoredNumber(table.values[i - 1]);
        const auto here = parseStoredNumber(table.values[i]);
        if (!before || !here || std::floor(*here) > std::floor(*before)) __builtin_trap();
    }
    const int place = findPlace(table, 123456, kind.lowerIsBetter);
    if (place >= 1) insertEntry(table, place, "Testi", careerValueText(123456, kind));
    tableLines(table);
    readTopTen(fuzzing::scratchInstallation(), kind);
    return 0;
}
