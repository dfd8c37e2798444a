// Saving and opening games.
#include "state/saved_game.h"

#include "state/translation.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <system_error>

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

// The plain lines of a game, read one after another as the fault trap sees them.
class PlainReader {
  public:
    explicit PlainReader(const std::vector<std::string>& lines) : lines_(lines) {}
    std::string read() {
        if (next_ >= lines_.size()) raiseFault(faults::PastEndOfFile);
        return fromCp1252(lines_[next_++]);
    }
    bool atEnd() const { return next_ >= lines_.size(); }

  private:
    const std::vector<std::string>& lines_;
    std::size_t next_ = 0;
};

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
    if (isDeviceName(name)) return "Tiedostonimi ei kelpaa! Nimi on varattu laitteelle.";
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
    if (name.empty()) return "Kirjoita nimi";
    if (characterCount(name) > kGameNameMaxLength) return "Tiedostonimi liian pitkä!";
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
        if (endsWithSav(name) && it->is_regular_file(fileEc)) files.push_back(name);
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
    trap(game, [&] {
        makeDataFolder(game.install);
        if (!replaceFileLines(scratch, plain)) raiseFault(faults::FileAccess);
    });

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
    if (game.problem == ReadProblem::None) game.lines = splitLines(read.bytes);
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
            return name + " ei ole tallennettu tilanne vaan kansio, laite tai muu erikoistiedosto.";
        case ReadProblem::Unreadable:
            return fill(N_("Tilannetta %1 ei voitu lukea: tiedoston lukeminen ei ole sallittua tai "
                           "levy ei vastaa."),
                        {name});
        case ReadProblem::TooLarge:
            return name + " on liian suuri ollakseen pelin tallentama tilanne.";
        case ReadProblem::Empty:
            return fill(N_("Tilanne %1 on tyhjä."), {name});
    }
    return {};
}

void openGame(Game& game, const std::vector<std::string>& stored) {
    // Shift each line back. A line with a code below the shift is reported and
    // kept as an empty line, so the lines after it keep their places.
    std::vector<std::string> plain;
    plain.reserve(stored.size());
    for (const std::string& line : stored) {
        std::string back;
        trap(game, [&] { back = unscramble(line); });
        plain.push_back(std::move(back));
    }
    // The plain lines pass through the scratch file where it can be written;
    // the reading itself works from memory, so a read-only Data/ opens games.
    const fs::path scratch = game.install.resolve(kScratchFile);
    removeScratchFile(game.install);
    replaceFileLines(scratch, plain);

    PlainReader in(plain);
    for (const Line& line : headLines()) {
        Holding held;
        trap(game, [&] { held = in.read(); });
        trap(game, [&] { line.read(game, held); });
    }

    Holding count, item;
    // Items read past the end of the file repeat the last item read; a damaged
    // count of thousands of millions must not fill the memory with them, so
    // the repeats may take no more room than a game file may.
    std::size_t repeatRoom = kSavedGameMaxBytes;
    for (auto& list : game.held.history) {
        trap(game, [&] { count = in.read(); });
        // Counts beyond 16 bits are read back as written.
        I32 n;
        trap(game, [&] { n = numberOf(count); });
        for (std::int32_t i = 0; i < n; ++i) {
            if (in.atEnd()) {
                const std::size_t room = textOf(item).size() + sizeof(std::string);
                if (room > repeatRoom) break;
                repeatRoom -= room;
            }
            trap(game, [&] { item = in.read(); });
            trap(game, [&] { list.push_back(textOf(item)); });
        }
    }

    Holding tail;
    for (const Line& line : tailLines()) {
        trap(game, [&] { tail = in.read(); });
        trap(game, [&] { line.read(game, tail); });
    }

    removeScratchFile(game.install);
}

void removeScratchFile(const Installation& install) {
    std::error_code ec;
    fs::remove(install.resolve(kScratchFile), ec);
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
            "Tilanteen avauksessa syntyi ongelma, joka saattaa vaikuttaa pelissä. Uudelleen "
            "lataaminen saattaa korjata tilanteen");
    else if (count >= 5)
        game.host.message(
            "Tilanteen avauksessa syntyi pahoja ongelmia, jotka vaikuttavat pelaamiseen. Pelin "
            "uudelleen käynnistäminen ja jopa asentaminen on suositeltavaa.");
    count = 0;
}

}  // namespace kontio
