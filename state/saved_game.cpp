// Saving and opening games.
#include "state/saved_game.h"

#include "state/translation.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <system_error>
#include <type_traits>

#include "state/codec.h"
#include "state/fault_handler.h"
#include "state/new_game.h"
#include "state/screen_model.h"

namespace kontio {
namespace {

namespace fs = std::filesystem;

// A line as read, before it is converted into its field: nothing until a line
// has been read into it.
using Holding = std::optional<std::string>;

// One value of the file: how it is written and how a line is put back.
struct Line {
    std::function<std::string(const Game&)> write;
    std::function<void(Game&, const Holding&)> read;
};

double numberOf(const Holding& h) {
    if (!h) return 0;
    const auto v = parseStoredNumber(*h);
    if (!v) raiseFault(faults::TypeMismatch);
    return *v;
}

float floatOf(const Holding& h) {
    if (!h) return 0;
    const auto v = parseStoredFloat(*h);
    if (!v) raiseFault(faults::TypeMismatch);
    if (!std::isfinite(*v)) raiseFault(faults::Overflow);
    return *v;
}

Flag flagOf(const Holding& h) {
    if (!h) return kFalse;
    const std::string word = foldCase(*h);
    std::string_view t = word;
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    if (t == "true") return kTrue;
    if (t == "false") return kFalse;
    return numberOf(h) != 0 ? kTrue : kFalse;
}

std::string textOf(const Holding& h) {
    return h.value_or(std::string());
}

std::string flagText(Flag f) {
    return f != kFalse ? "True" : "False";
}

std::string numberText(F32 v) {
    return floatText(v.get());
}
template <class T>
std::string numberText(Checked<T> v) {
    return intText(v.get());
}

// A whole number for a control: 16 bits, then the control's own range (fault 380).
std::int16_t controlValueOf(const Holding& h, int min, int max) {
    I16 v;
    v = numberOf(h);  // fault 6 beyond 16 bits
    if (v < min || v > max) raiseFault(faults::InvalidPropertyValue);
    return v;
}

// A field of the state, chosen by `get` from a game (const or not).
template <class Get>
Line number(Get get) {
    return {[get](const Game& g) { return numberText(get(g)); },
            [get](Game& g, const Holding& h) {
                auto& field = get(g);
                if constexpr (std::is_same_v<std::remove_reference_t<decltype(field)>, F32>)
                    field = floatOf(h);
                else
                    field = numberOf(h);
            }};
}

template <class Get>
Line text(Get get) {
    return {[get](const Game& g) { return get(g); },
            [get](Game& g, const Holding& h) { get(g) = textOf(h); }};
}

template <class Get>
Line flag(Get get) {
    return {[get](const Game& g) { return flagText(get(g)); },
            [get](Game& g, const Holding& h) { get(g) = flagOf(h); }};
}

// The products screen's automatic-trade boxes in the file's order.
constexpr std::array<Product, kProductCount> kAutoTradeBoxOrder{
    Product::Muna,   Product::Maito,   Product::Liha,     Product::Villa,  Product::Turkki,
    Product::Rehu,   Product::Puu,     Product::Vihannes, Product::Vilja,  Product::Lanta,
    Product::Juusto, Product::Makkara, Product::Vaate,    Product::Leivos, Product::Lauta,
    Product::Leipa,  Product::Jauho,
};

const std::vector<Line>& headLines() {
    static const std::vector<Line> lines = [] {
        std::vector<Line> v;
        v.push_back(text([](auto& g) -> auto& { return g.state.playerName; }));
        v.push_back(number([](auto& g) -> auto& { return g.state.cash; }));
        v.push_back(number([](auto& g) -> auto& { return g.state.loanBalance; }));
        v.push_back(number([](auto& g) -> auto& { return g.state.depositBalance; }));
        v.push_back(number([](auto& g) -> auto& { return g.state.repaymentDelay; }));
        v.push_back(number([](auto& g) -> auto& { return g.state.day; }));
        v.push_back(number([](auto& g) -> auto& { return g.state.month; }));
        v.push_back(number([](auto& g) -> auto& { return g.state.year; }));
        for (std::size_t a = 0; a < kAnimalTypeCount; ++a)
            v.push_back(number([a](auto& g) -> auto& {
                return g.state.animals[static_cast<AnimalType>(a)];
            }));
        for (std::size_t p = 0; p < kProductCount; ++p)
            v.push_back(number([p](auto& g) -> auto& { return g.state.stock[p]; }));
        for (std::size_t p = 0; p < kProductCount; ++p)
            v.push_back(number([p](auto& g) -> auto& { return g.state.priceDrift[p]; }));
        v.push_back(number([](auto& g) -> auto& { return g.state.barnCapacity; }));
        v.push_back(number([](auto& g) -> auto& { return g.state.siloCapacity; }));
        v.push_back(number([](auto& g) -> auto& { return g.state.buildings.sawmill; }));
        v.push_back(number([](auto& g) -> auto& { return g.state.buildings.greenhouse; }));
        v.push_back(number([](auto& g) -> auto& { return g.state.buildings.dairy; }));
        v.push_back(number([](auto& g) -> auto& { return g.state.buildings.mill; }));
        v.push_back(number([](auto& g) -> auto& { return g.state.storageCapacity; }));
        v.push_back(number([](auto& g) -> auto& { return g.state.buildings.sewingShop; }));
        v.push_back(number([](auto& g) -> auto& { return g.state.buildings.bakery; }));
        v.push_back(number([](auto& g) -> auto& { return g.state.buildings.slaughterhouse; }));
        v.push_back(number([](auto& g) -> auto& { return g.state.buildings.feedPlant; }));
        v.push_back(number([](auto& g) -> auto& { return g.state.buildings.stable; }));
        v.push_back(number([](auto& g) -> auto& { return g.state.fieldHectares; }));
        v.push_back(number([](auto& g) -> auto& { return g.state.forestHectares; }));
        v.push_back(number([](auto& g) -> auto& { return g.state.wastelandHectares; }));
        v.push_back(number([](auto& g) -> auto& { return g.state.forestStandPercent; }));
        for (std::size_t w = 0; w < kWorkerTypeCount; ++w)
            v.push_back(number([w](auto& g) -> auto& { return g.state.workerCount[w]; }));
        v.push_back(number([](auto& g) -> auto& { return g.state.ridingIncome; }));
        v.push_back(number([](auto& g) -> auto& { return g.state.monthTurnover; }));
        v.push_back(number([](auto& g) -> auto& { return g.state.ridingLessonPrice; }));
        // The horse stable's price bar: moving it sets the lesson price again.
        v.push_back({[](const Game& g) { return intText(g.held.lessonPricePosition); },
                     [](Game& g, const Holding& h) {
                         const int at = controlValueOf(h, 0, kLessonPrices.size() - 1);
                         if (at != g.held.lessonPricePosition) setLessonPricePosition(g, at);
                     }});
        return v;
    }();
    return lines;
}

const std::vector<Line>& tailLines() {
    static const std::vector<Line> lines = [] {
        std::vector<Line> v;
        for (Product p : kAutoTradeBoxOrder)
            v.push_back(
                {[p](const Game& g) { return std::string(g.held.autoTrade[p] ? "1" : "0"); },
                 [p](Game& g, const Holding& h) {
                     g.held.autoTrade[p] = controlValueOf(h, 0, 1) == 1;
                 }});
        // The products screen's interval bar: 0 every month, 1 every week.
        v.push_back(
            {[](const Game& g) { return intText(g.held.tradeInterval); },
             [](Game& g, const Holding& h) { g.held.tradeInterval = controlValueOf(h, 0, 1); }});
        v.push_back(text([](auto& g) -> auto& { return g.state.gameMode; }));
        for (std::size_t w = 0; w < kWorkerTypeCount; ++w)
            v.push_back(flag([w](auto& g) -> auto& { return g.state.overtime[w]; }));
        for (std::size_t w = 0; w < kWorkerTypeCount; ++w)
            v.push_back(number([w](auto& g) -> auto& { return g.state.wage[w]; }));
        return v;
    }();
    return lines;
}

// The stored lines of a game, read one after another as the fault trap sees
// them, each shifted back into text as it is read.
class StoredReader {
  public:
    explicit StoredReader(std::string_view stored)
        : lines_(stored), total_(LineCursor(stored).linesLeft()) {}
    // The next line as plain text; past the end, fault 62. A line with a code
    // below the shift (told of before the reading) reads as empty.
    void readInto(std::string& out) {
        if (lines_.atEnd()) raiseFault(faults::PastEndOfFile);
        ++read_;
        unscrambleToText(lines_.next(), out);
    }
    std::string read() {
        std::string out;
        readInto(out);
        return out;
    }
    // Passes over n lines, which must be there.
    void skip(std::size_t n) { read_ += lines_.skip(n); }
    std::size_t linesLeft() const { return total_ - read_; }

  private:
    LineCursor lines_;
    std::size_t total_;
    std::size_t read_ = 0;
};

// What an item of a history list takes in memory.
std::size_t itemCost(const std::string& item) {
    // A short text lives inside the string itself.
    constexpr std::size_t kInside = 15;
    return sizeof(std::string) + (item.size() > kInside ? item.size() + 1 : 0);
}

// Reads the six history lists' counts and items into the game. The items
// take `room`; the repeats of a missing item line stand for lines the file
// does not hold, and take `repeatRoom` of it at most.
void readLists(Game& game, StoredReader& in, std::size_t room, std::size_t repeatRoom) {
    Holding count, item;
    std::string text;
    for (auto& list : game.held.history) {
        trap(game, [&] { count = in.read(); });
        // Counts beyond 16 bits are read back as written.
        I32 n;
        trap(game, [&] { n = numberOf(count); });
        if (n <= 0) continue;
        const std::size_t wanted = static_cast<std::size_t>(n.get());

        // The items the file holds: the reading of a line cannot fail here,
        // and an item is appended while the room lasts.
        const std::size_t inFile = std::min(wanted, in.linesLeft());
        list.reserve(list.size() +
                     std::min({inFile, room / sizeof(std::string),
                               kHistoryItemsMax - std::min(kHistoryItemsMax, list.size())}));
        std::size_t i = 0;
        for (; i < inFile; ++i) {
            in.readInto(text);
            const std::size_t cost = itemCost(text);
            // A list holds no more months than play lets it grow to.
            if (cost > room || list.size() >= kHistoryItemsMax) break;
            room -= cost;
            if (i + 1 == inFile) item = text;
            list.push_back(std::move(text));
        }
        if (i < inFile) {
            // The room has run out: the line that did not fit and those after
            // it are read, and each append fails.
            if (const std::size_t after = inFile - i - 1; after > 0) {
                in.skip(after - 1);
                in.readInto(text);
            }
            item = text;
            handleFaults(game, faults::OutOfMemory, static_cast<std::int64_t>(inFile - i));
        }

        // Items past the end of the file: each read fails and the last item
        // read is appended again, in one step once the faults are no longer
        // asked one by one.
        std::int64_t rest = static_cast<std::int64_t>(wanted - inFile);
        const std::string repeated = textOf(item);
        const std::size_t cost = itemCost(repeated);
        for (; rest > 0 && game.state.faultCount < 8; --rest) {
            handleFault(game, Fault(faults::PastEndOfFile));
            if (cost > std::min(room, repeatRoom) || list.size() >= kHistoryItemsMax) {
                handleFault(game, Fault(faults::OutOfMemory));
                continue;
            }
            room -= cost;
            repeatRoom -= cost;
            list.push_back(repeated);
        }
        if (rest > 0) {
            const std::int64_t fits = std::min<std::int64_t>(
                {rest, static_cast<std::int64_t>(std::min(room, repeatRoom) / cost),
                 static_cast<std::int64_t>(kHistoryItemsMax -
                                           std::min(kHistoryItemsMax, list.size()))});
            list.reserve(list.size() + static_cast<std::size_t>(fits));
            list.insert(list.end(), static_cast<std::size_t>(fits), repeated);
            room -= static_cast<std::size_t>(fits) * cost;
            repeatRoom -= static_cast<std::size_t>(fits) * cost;
            handleFaults(game, faults::PastEndOfFile, rest);
            handleFaults(game, faults::OutOfMemory, rest - fits);
        }
    }
}

// The history lists of a game, as the swap below moves them.
using HistoryLists = decltype(HeldValues::history);

static_assert(std::is_nothrow_swappable_v<GameState> && std::is_nothrow_swappable_v<HeldValues>,
              "an opened game takes the running game's place in a step that cannot fail");

// Saving into a missing Data/ creates it.
void makeDataFolder(const Installation& install) {
    std::error_code ec;
    fs::create_directories(install.dataDir(), ec);
    if (ec) raiseFault(faults::PathNotFound);
}

bool endsWithSav(std::string_view s) {
    return s.size() >= kSavedGameExtension.size() &&
           foldCase(s.substr(s.size() - kSavedGameExtension.size())) == kSavedGameExtension;
}

bool isDeviceName(std::string_view name) {
    // A device answers to its name with any extension, and spaces before it.
    std::string base = foldCase(name.substr(0, name.find('.')));
    while (!base.empty() && base.back() == ' ') base.pop_back();
    static constexpr std::array<std::string_view, 6> kDevices{"con", "prn",    "aux",
                                                              "nul", "conin$", "conout$"};
    if (std::find(kDevices.begin(), kDevices.end(), base) != kDevices.end()) return true;
    return base.size() == 4 && (base.starts_with("com") || base.starts_with("lpt")) &&
           base[3] >= '0' && base[3] <= '9';
}

// Why a text cannot be a file name of Data/; empty when it can. Every
// character the game's files store may stand in a name, but for the two folder
// separators; a name may not climb out of Data/ (".."), end in a point (the
// ".sav" after it would make two), or be nothing but spaces.
std::string fileNameProblem(std::string_view name) {
    const auto chars = decodeUtf8(name);
    if (!chars || !std::all_of(chars->begin(), chars->end(), isStorableCharacter) ||
        name.find_first_of("\\/") != std::string_view::npos ||
        name.find("..") != std::string_view::npos || name.ends_with('.') ||
        name.find_first_not_of(' ') == std::string_view::npos)
        return std::string(kNameRuleMessage);
    if (isDeviceName(name)) return N_("Tiedostonimi ei kelpaa! Nimi on varattu laitteelle.");
    return {};
}

}  // namespace

std::size_t savedGameLineCount(const Game& game) {
    std::size_t n = kHeadLineCount + kTailLineCount;
    for (const auto& list : game.held.history) n += 1 + list.size();
    return n;
}

std::vector<std::string> savedGameLines(const Game& game) {
    std::vector<std::string> out;
    for (const Line& l : headLines()) out.push_back(l.write(game));
    for (const auto& list : game.held.history) {
        out.push_back(intText(static_cast<std::int64_t>(list.size())));
        out.insert(out.end(), list.begin(), list.end());
    }
    for (const Line& l : tailLines()) out.push_back(l.write(game));
    return out;
}

std::string_view gameNameOf(std::string_view text) {
    return endsWithSav(text) ? text.substr(0, text.size() - kSavedGameExtension.size()) : text;
}

std::string_view gameNameOfFile(std::string_view fileName) {
    return gameNameOf(fileName);
}

std::string saveNameProblem(std::string_view name) {
    if (name.empty()) return N_("Kirjoita nimi");
    if (characterCount(name) > kGameNameMaxLength) return N_("Tiedostonimi liian pitkä!");
    return fileNameProblem(name);
}

std::optional<fs::path> gameFilePath(const Installation& install, std::string_view fileName) {
    if (fileName.empty() || !fileNameProblem(fileName).empty()) return std::nullopt;
    return install.resolve("Data\\" + std::string(fileName));
}

bool gameFileExists(const Installation& install, std::string_view fileName) {
    const auto path = gameFilePath(install, fileName);
    std::error_code ec;
    return path && fs::is_regular_file(*path, ec);
}

std::vector<std::string> savedGameFiles(const Installation& install) {
    std::vector<std::string> files;
    std::error_code ec;
    for (fs::directory_iterator it(install.dataDir(), ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = utf8Of(it->path().filename());
        std::error_code fileEc;
        if (!endsWithSav(name) || !it->is_regular_file(fileEc)) continue;
        // Only a name that "Avaa" finds again: the name box gets the name
        // without its ".sav", and "Avaa" opens that name with ".sav" put back.
        // A name that is no valid text, holds a line break or a character the
        // game cannot store, or stands behind another file of the same name in
        // other letter case, would open nothing or another game.
        const std::string reopened =
            std::string(gameNameOfFile(name)) + std::string(kSavedGameExtension);
        const auto path = gameFilePath(install, reopened);
        if (path && *path == it->path()) files.push_back(name);
    }
    std::sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) {
        const std::string fa = foldCase(a), fb = foldCase(b);
        return fa != fb ? fa < fb : a < b;
    });
    return files;
}

std::string lastSavedGame(const Installation& install) {
    return readFirstLine(install.resolve(kLastGamePointer), kPointerMaxBytes);
}

SaveResult saveGame(Game& game, std::string_view fileName) {
    const fs::path scratch = game.install.resolve(kScratchFile);
    // A scratch file left by a run that was stopped must never be copied.
    removeScratchFile(game.install);
    std::vector<std::string> plain;
    trap(game, [&] {
        for (const std::string& line : savedGameLines(game))
            plain.push_back(toStorableCp1252(line));
    });
    trap(game, [&] { makeDataFolder(game.install); });
    // The scratch file is written where it can be; nothing reads it back, so
    // a failure to write it is no fault.
    {
        ScratchWriter writer(scratch);
        for (const std::string& line : plain) writer.line(line);
        writer.finish();
    }

    // Shifting the lines into the game file: a failure ends it without a
    // question, and the file keeps its previous content. The lines are shifted
    // from memory, so the game never reads back a scratch file someone else
    // may have changed in between.
    bool written = false;
    try {
        const auto target = gameFilePath(game.install, fileName);
        if (target && plain.size() == savedGameLineCount(game)) {
            std::vector<std::string> stored;
            stored.reserve(plain.size());
            for (const std::string& line : plain) stored.push_back(scramble(line));
            written = replaceFileLines(*target, stored);
        }
    } catch (const Fault&) {
        written = false;
    }

    removeScratchFile(game.install);
    // The pointer names the new game only once the game is there to continue.
    if (written) writeTextLines(game.install.resolve(kLastGamePointer), {std::string(fileName)});
    return written ? SaveResult::Written : SaveResult::Failed;
}

StoredGame readStoredGame(const Installation& install, std::string_view fileName) {
    StoredGame game;
    const auto file = gameFilePath(install, fileName);
    if (!file) {
        game.problem = ReadProblem::Missing;
        return game;
    }
    FileRead read = readFileBytes(*file, kSavedGameMaxBytes);
    game.problem = read.problem;
    if (game.problem == ReadProblem::None) game.bytes = std::move(read.bytes);
    return game;
}

std::string unreadableGameMessage(ReadProblem problem, std::string_view fileName) {
    // Built by appending: GCC 12's optimiser misreads "\"" + std::string(...)
    // as an overlapping copy and warns.
    std::string name;
    name.reserve(fileName.size() + 2);
    name += '"';
    name += fileName;
    name += '"';
    switch (problem) {
        case ReadProblem::None:
            return {};
        case ReadProblem::Missing:
            return fill(N_("Tilannetta %1 ei löydy."), {name});
        case ReadProblem::NotAFile:
            return fill(
                N_("%1 ei ole tallennettu tilanne vaan kansio, laite tai muu erikoistiedosto."),
                {name});
        case ReadProblem::Unreadable:
            return fill(N_("Tilannetta %1 ei voitu lukea: tiedoston lukeminen ei ole sallittua tai "
                           "levy ei vastaa."),
                        {name});
        case ReadProblem::TooLarge:
            return fill(N_("%1 on liian suuri ollakseen pelin tallentama tilanne."), {name});
        case ReadProblem::Empty:
            return fill(N_("Tilanne %1 on tyhjä."), {name});
    }
    return {};
}

void openGame(Game& game, std::string_view stored, OpenedLists lists,
              const std::function<void(Game&)>& prepare) {
    // The new game, built aside from the running one.
    Game opened(game.random, game.host, game.install);
    opened.state = game.state;
    if (lists == OpenedLists::Appended) {
        opened.held = game.held;
    } else {
        // Copied without the running game's lists, which the new game leaves.
        HistoryLists running;
        std::swap(running, game.held.history);
        try {
            opened.held = game.held;
        } catch (...) {
            std::swap(running, game.held.history);
            throw;
        }
        std::swap(running, game.held.history);
    }
    if (prepare) prepare(opened);

    // A line with a code below the shift is reported and read as an empty
    // line, so the lines after it keep their places. The plain lines pass
    // through the scratch file where it can be written.
    {
        ScratchWriter scratch(game.install.resolve(kScratchFile));
        std::int64_t broken = 0;
        std::string plain;
        for (LineCursor lines(stored); !lines.atEnd();) {
            const std::string_view line = lines.next();
            plain.assign(line);
            for (char& ch : plain) {
                const int code = static_cast<unsigned char>(ch) - kScrambleOffset;
                if (code < 0) {
                    plain.clear();
                    ++broken;
                    break;
                }
                ch = static_cast<char>(code);
            }
            scratch.line(plain);
        }
        scratch.finish();
        handleFaults(opened, faults::InvalidArgument, broken);
    }

    StoredReader in(stored);
    for (const Line& line : headLines()) {
        Holding held;
        trap(opened, [&] { held = in.read(); });
        trap(opened, [&] { line.read(opened, held); });
    }
    readLists(opened, in, std::max(2 * stored.size(), kListRoomAtLeast),
              std::max(stored.size(), kRepeatRoomAtLeast));
    Holding tail;
    for (const Line& line : tailLines()) {
        trap(opened, [&] { tail = in.read(); });
        trap(opened, [&] { line.read(opened, tail); });
    }
    removeScratchFile(game.install);

    // The whole game has been read: it takes the running game's place.
    using std::swap;
    swap(game.state, opened.state);
    swap(game.held, opened.held);
}

void removeScratchFile(const Installation& install) {
    // Only the file of that name: a folder someone named so stays.
    removeUnlessFolder(install.resolve(kScratchFile));
}

void showSeason(Game& game) {
    const std::string_view season = seasonOf(game.state.month);
    if (season.empty()) return;
    game.state.seasonName = std::string(season);
    trap(game, [&] { loadPicture(game, "Kontio", seasonPicture(season)); });
}

void reportOpeningFaults(Game& game) {
    I32& count = game.state.faultCount;
    if (count >= 1 && count <= 4)
        game.host.message(
            N_("Tilanteen avauksessa syntyi ongelma, joka saattaa vaikuttaa pelissä. Uudelleen "
               "lataaminen saattaa korjata tilanteen"));
    else if (count >= 5)
        game.host.message(
            N_("Tilanteen avauksessa syntyi pahoja ongelmia, jotka vaikuttavat pelaamiseen. Pelin "
               "uudelleen käynnistäminen ja jopa asentaminen on suositeltavaa."));
    count = 0;
}

}  // namespace kontio
