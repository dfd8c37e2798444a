// The three top-ten tables.
#include "career/top_ten.h"

#include <cmath>
#include <utility>

#include "state/codec.h"
#include "state/fault.h"

namespace kontio {
namespace {

// These names fill a fresh table, and tableFromStoredLines also uses them for the places it cannot
// read.
constexpr std::array<std::string_view, kTopTenPlaces> kFreshNames{
    "Eero Ahola", "Aino Mäkelä", "Veikko Niemi", "Helmi Laine",   "Toivo Koski",
    "Lempi Salo", "Väinö Rinne", "Saima Lehto",  "Onni Heikkilä", "Martta Järvi"};

// A value of a stored table, taken as its whole part; empty when it is no number.
std::optional<double> storedValue(std::string_view text) {
    // The value is floored, not rounded: "1234.7" gives 1234 and "-3.5" gives -4.
    const auto v = parseStoredNumber(text);
    if (!v) return std::nullopt;
    return std::floor(*v);
}

}  // namespace

// Linear search over the three kinds by exact mode text.
const TopTenKind* topTenOf(std::string_view mode) {
    for (const TopTenKind& k : kTopTenKinds)
        if (k.mode == mode) return &k;
    return nullptr;
}

TopTenTable freshTopTen(const TopTenKind& kind) {
    // Scores a good career can beat, and a million reached within a few years.
    static constexpr std::array<int, kTopTenPlaces> kFree{400000, 300000, 200000, 150000, 100000,
                                                          75000,  50000,  30000,  20000,  10000};
    static constexpr std::array<int, kTopTenPlaces> kTenYears{
        300000, 200000, 150000, 100000, 75000, 50000, 40000, 30000, 20000, 10000};
    // These rise down the table because the million table ranks lower day values first, so place 1
    // holds 2500.
    static constexpr std::array<int, kTopTenPlaces> kMillion{2500, 2800, 3100, 3400, 3700,
                                                             4000, 4300, 4600, 4900, 5200};
    // Any mode other than these two gets the free-career values.
    const auto& values = kind.mode == modes::Miljoona         ? kMillion
                         : kind.mode == modes::KymmenenVuotta ? kTenYears
                                                              : kFree;
    TopTenTable t;
    for (int i = 0; i < kTopTenPlaces; ++i) {
        t.names[i] = kFreshNames[i];
        t.values[i] = intText(values[i]);
    }
    return t;
}

// Names first, then values, which is the order tableFromLines and tableFromStoredLines expect.
std::vector<std::string> tableLines(const TopTenTable& t) {
    std::vector<std::string> lines(t.names.begin(), t.names.end());
    lines.insert(lines.end(), t.values.begin(), t.values.end());
    return lines;
}

std::optional<TopTenTable> tableFromLines(const std::vector<std::string>& lines) {
    // Lines past the twentieth are ignored, and the names are not checked.
    if (lines.size() < 2 * kTopTenPlaces) return std::nullopt;
    TopTenTable t;
    for (int i = 0; i < kTopTenPlaces; ++i) {
        t.names[i] = lines[i];
        t.values[i] = lines[kTopTenPlaces + i];
        if (!storedValue(t.values[i])) return std::nullopt;
    }
    return t;
}

StoredTopTen tableFromStoredLines(const TopTenKind& kind, const std::vector<std::string>& stored) {
    // A line shifted back into text; empty when it holds a code below the shift.
    const auto plain = [&](std::size_t i) -> std::optional<std::string> {
        if (i >= stored.size()) return std::nullopt;
        try {
            return fromCp1252(unscramble(stored[i]));
        } catch (const Fault&) {
            return std::nullopt;
        }
    };
    const auto valueAt = [&](std::size_t i) -> std::optional<double> {
        const auto line = plain(i);
        return line ? storedValue(*line) : std::nullopt;
    };
    constexpr std::size_t kLines = 2 * kTopTenPlaces;

    // The shape: ten names, then ten values best first.
    std::size_t lines = stored.size();
    while (lines > kLines && stored[lines - 1].empty()) --lines;
    // Trailing empty lines past the twentieth were trimmed above, so 22 lines ending in two empty
    // ones still count as twenty.
    bool shaped = lines == kLines;
    if (shaped) {
        int numberNames = 0, brokenValues = 0;
        std::optional<double> before;
        for (std::size_t i = 0; i < kTopTenPlaces; ++i) {
            // Names that read as numbers are counted for the moved-line test below.
            if (valueAt(i)) ++numberNames;
            const auto value = valueAt(kTopTenPlaces + i);
            if (!value) {
                ++brokenValues;
                continue;
            }
            // Equal neighbours keep the shape. An unreadable value does not reset before, so the
            // order check reaches across the gap.
            if (before && (kind.lowerIsBetter ? *value < *before : *value > *before))
                shaped = false;
            before = value;
        }
        // A name among the values while a number stands among the names: a
        // line has moved across, and the lines between are shifted by it.
        if (numberNames > 0 && brokenValues > 0) shaped = false;
    }

    StoredTopTen out;
    out.misshapen = !shaped;
    int kept = 0;
    // A misshapen file keeps nothing, so all ten places take fresh entries.
    for (int i = 0; shaped && i < kTopTenPlaces; ++i) {
        const auto name = plain(static_cast<std::size_t>(i));
        const auto value = plain(static_cast<std::size_t>(kTopTenPlaces + i));
        // A skipped entry lets the later ones move up, and they keep their relative order.
        if (!name || !value || !storedValue(*value)) continue;
        out.table.names[kept] = *name;
        out.table.values[kept] = *value;
        ++kept;
    }
    out.lostEntries = kTopTenPlaces - kept;
    // A misshapen file counts as Damaged with ten lost entries.
    out.condition = out.lostEntries == 0 ? TableCondition::Whole : TableCondition::Damaged;
    const TopTenTable fresh = freshTopTen(kind);
    // Fillers are taken from the fresh table at the same index. If seven entries are kept, places
    // 8 to 10 take the fresh eighth to tenth.
    for (int i = kept; i < kTopTenPlaces; ++i) {
        out.table.names[i] = fresh.names[i];
        out.table.values[i] = fresh.values[i];
        if (i == 0) continue;
        // A filler never ranks above the entry before it.
        const double before = *storedValue(out.table.values[i - 1]);
        const double mine = *storedValue(fresh.values[i]);
        // Example for the free table: when the last kept value is 15000, the fresh 30000 and 20000
        // would rank above it, so both become 15000.
        if (kind.lowerIsBetter ? mine < before : mine > before)
            out.table.values[i] = out.table.values[i - 1];
    }
    return out;
}

StoredTopTen loadTopTen(const Installation& install, const TopTenKind& kind) {
    // A file over kTopTenMaxBytes comes back as TooLarge and ends up Unreadable below.
    const FileRead read = readFileBytes(install.resolve(kind.file), kTopTenMaxBytes);
    switch (read.problem) {
        case ReadProblem::None:
            return tableFromStoredLines(kind, splitLines(read.bytes));
        case ReadProblem::Missing:
        case ReadProblem::Empty:
            // Zero lost entries, because there was no file to lose them from.
            return {freshTopTen(kind), TableCondition::Missing, 0};
        case ReadProblem::NotAFile:
        case ReadProblem::Unreadable:
        case ReadProblem::TooLarge:
            break;
    }
    return {freshTopTen(kind), TableCondition::Unreadable, 0};
}

std::optional<TopTenTable> readTopTen(const Installation& install, const TopTenKind& kind) {
    StoredTopTen t = loadTopTen(install, kind);
    // Damaged, Missing and Unreadable tables all give an empty result here.
    if (t.condition != TableCondition::Whole) return std::nullopt;
    return std::move(t.table);
}

std::filesystem::path damagedTableCopy(const Installation& install, const TopTenKind& kind,
                                       int number) {
    std::filesystem::path copy = install.resolve(kind.file);
    copy += std::string(kDamagedTableExtension);
    // Copy 1 has no number, so 2 gives "Topten.dat.vika.2".
    if (number > 1) copy += "." + intText(number);
    return copy;
}

namespace {
// Copies kept beside one table at most; beyond, the table is not replaced.
constexpr int kDamagedCopiesAtMost = 1000;
}  // namespace

int nextDamagedTableCopy(const Installation& install, const TopTenKind& kind) {
    for (int n = 1; n < kDamagedCopiesAtMost; ++n) {
        std::error_code ec;
        // symlink_status means a dangling link still takes its name. Any result other than
        // not_found, including an error, counts the name as taken.
        const auto status = std::filesystem::symlink_status(damagedTableCopy(install, kind, n), ec);
        if (status.type() == std::filesystem::file_type::not_found) return n;
    }
    // When every name up to 999 is taken, 1000 is returned, so the loop in keepDamagedTable never
    // runs and no copy is made.
    return kDamagedCopiesAtMost;
}

std::optional<std::filesystem::path> keepDamagedTable(const Installation& install,
                                                      const TopTenKind& kind) {
    const FileRead read = readFileBytes(install.resolve(kind.file), kTopTenMaxBytes);
    if (!read.ok()) return std::nullopt;
    // A name that fills up between the check and the write makes the loop try the next number
    // instead of overwriting it.
    for (int n = nextDamagedTableCopy(install, kind); n < kDamagedCopiesAtMost; ++n) {
        const std::filesystem::path copy = damagedTableCopy(install, kind, n);
        switch (writeNewFileBytes(copy, read.bytes)) {
            case NewFile::Written:
                return copy;
            case NewFile::Exists:
                continue;  // an earlier copy stands there now: the next name
            case NewFile::Failed:
                return std::nullopt;
        }
    }
    return std::nullopt;
}

bool writeTopTen(const Installation& install, const TopTenKind& kind, const TopTenTable& table) {
    std::error_code ec;
    // The error is ignored; the outcome of the write alone decides the result.
    std::filesystem::create_directories(install.dataDir(), ec);
    return writeScrambledLines(install.resolve(kind.file), tableLines(table));
}

bool ensureTopTenTables(const Installation& install) {
    bool ok = true;
    for (const TopTenKind& k : kTopTenKinds)
        if (loadTopTen(install, k).condition == TableCondition::Missing)
            ok = writeTopTen(install, k, freshTopTen(k)) && ok;
    return ok;
}

double millionDayValue(int year, int month, int day) {
    // Example: a million on day 10 of month 2 of 1983 gives 1980 - (-1095 + 60 + 10) = 3005, and a
    // later date gives more.
    return 1980.0 - (365.0 * (1980.0 - year) + 30.0 * month + day);
}

double careerValue(const GameState& s, const TopTenKind& kind) {
    if (kind.mode == modes::Miljoona) return millionDayValue(s.year, s.month, s.day);
    // The whole part of the score, as storedValue floors the stored values it is compared with.
    return std::floor(static_cast<double>(s.score));
}

std::string careerValueText(double value, const TopTenKind& kind) {
    // The million's day value is written as an integer, and the score as float text.
    if (kind.mode == modes::Miljoona) return intText(static_cast<std::int64_t>(value));
    return floatText(static_cast<float>(value));
}

// Only a strictly better value wins a place, so a tie goes below the entry it equals.
int findPlace(const TopTenTable& t, double v, bool lowerIsBetter) {
    for (int q = 0; q < kTopTenPlaces; ++q) {
        // A value that cannot be read counts as beaten.
        const auto stored = storedValue(t.values[q]);
        if (!stored) return q + 1;
        if (lowerIsBetter ? v < *stored : v > *stored) return q + 1;
    }
    return 0;
}

void insertEntry(TopTenTable& t, int place, std::string name, std::string value) {
    if (place < 1 || place > kTopTenPlaces) return;
    // Copying from the bottom up overwrites the tenth entry first, which drops it. A place of 0
    // from findPlace was already turned away above.
    for (int i = kTopTenPlaces - 1; i >= place; --i) {
        t.names[i] = std::move(t.names[i - 1]);
        t.values[i] = std::move(t.values[i - 1]);
    }
    t.names[place - 1] = std::move(name);
    t.values[place - 1] = std::move(value);
}

}  // namespace kontio
