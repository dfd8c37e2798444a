// The goods, the kinds of help, the animals and the game modes, with every name
// under which the screens and the news meet them.
#pragma once

#include "state/translation.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kontio {

// An array indexed by one of the game's enumerations.
template <class E, class T, std::size_t N>
struct EnumArray : std::array<T, N> {
    using Base = std::array<T, N>;
    using Base::operator[];
    T& operator[](E e) { return Base::operator[](static_cast<std::size_t>(e)); }
    const T& operator[](E e) const { return Base::operator[](static_cast<std::size_t>(e)); }
};

// The 17 goods, in the order of the game state.
enum class Product : std::uint8_t {
    Maito,
    Liha,
    Villa,
    Muna,
    Turkki,
    Rehu,
    Puu,
    Lauta,
    Vihannes,
    Juusto,
    Jauho,
    Vilja,
    Lanta,
    Leipa,
    Vaate,
    Makkara,
    Leivos,
};
inline constexpr std::size_t kProductCount = 17;

struct ProductInfo {
    Product product;
    std::string_view name;         // the good's own name ("Leipä")
    std::string_view stockLabel;   // stock label on the products screen
    std::string_view autoBox;      // automatic-trade check box
    std::string_view autoCaption;  // caption of that box
    std::string_view picture;      // picture control that opens the trade panel
    std::string_view panelName;    // name the trade panel shows
    std::string_view genitive;     // used in price-crash news, marked C_(kGoodInSentence, ...)
    std::int32_t basePrice;
};

// The catalogues' context of a kind of help named as the subject of a sentence
// ("Your stable master is unhappy ...").
inline constexpr const char* kWorkerAsSubject = "worker as a subject";

// The catalogues' context of a good's name inside a sentence ("the price of eggs").
inline constexpr const char* kGoodInSentence = "good in a sentence";

inline constexpr std::array<ProductInfo, kProductCount> kProducts{{
    {Product::Maito, N_("Maito"), "maitoz", "MyyMaito", N_("Maito"), "Picture2", N_("Maito"),
     C_("good in a sentence", "Maidon"), 5},
    {Product::Liha, N_("Liha"), "lihaz", "MyyLiha", N_("Liha"), "Picture3", N_("Liha"),
     C_("good in a sentence", "Lihan"), 16},
    {Product::Villa, N_("Villa"), "villaz", "MyyVilla", N_("Villa"), "Picture4", N_("Villa"),
     C_("good in a sentence", "Villan"), 6},
    {Product::Muna, N_("Muna"), "munaz", "MyyMuna", N_("Muna"), "Picture1", N_("Kananmuna"),
     C_("good in a sentence", "Kanamunien"), 4},
    {Product::Turkki, N_("Turkki"), "turkkiz", "MyyTurkki", N_("Turkki"), "Picture7", N_("Turkki"),
     C_("good in a sentence", "Turkkejen"), 1500},
    {Product::Rehu, N_("Rehu"), "rehuz", "OstaRehu", N_("Rehu"), "Picture6", N_("Rehu"),
     C_("good in a sentence", "Rehun"), 3},
    {Product::Puu, N_("Puu"), "puuz", "MyyPuu", N_("RaakaPuu"), "Picture8", N_("Puu"),
     C_("good in a sentence", "Raakapuun"), 125},
    {Product::Lauta, N_("Lauta"), "lautaz", "MyyLauta", N_("Lauta"), "Picture14", N_("Lauta"),
     C_("good in a sentence", "Laudan"), 140},
    {Product::Vihannes, N_("Vihannes"), "vihannesz", "MyyVihannes", N_("Vihannes"), "Picture9",
     N_("Vihannes"), C_("good in a sentence", "Vihannesten"), 13},
    {Product::Juusto, N_("Juusto"), "juustoz", "MyyJuusto", N_("Juusto"), "Picture10", N_("Juusto"),
     C_("good in a sentence", "Juuston"), 50},
    {Product::Jauho, N_("Jauho"), "jauhoz", "MyyJauho", N_("Jauho"), "Picture15", N_("Jauho"),
     C_("good in a sentence", "Jauhojen"), 12},
    {Product::Vilja, N_("Vilja"), "viljaz", "MyyVilja", N_("Vilja"), "Picture13", N_("Vilja"),
     C_("good in a sentence", "Viljan"), 5},
    {Product::Lanta, N_("Lanta"), "lantaz", "MyyLanta", N_("Lanta"), "Picture16", N_("Lannoite"),
     C_("good in a sentence", "Lannoitteen"), 3},
    {Product::Leipa, N_("Leipä"), "leipäz", "MyyLeipä", N_("Leipä"), "Picture17", N_("Leipä"),
     C_("good in a sentence", "Leivän"), 32},
    {Product::Vaate, N_("Vaate"), "vaatez", "MyyVaate", N_("Vaate"), "Picture12", N_("Vaate"),
     C_("good in a sentence", "Vaatteiden"), 75},
    {Product::Makkara, N_("Makkara"), "makkaraz", "MyyMakkara", N_("Makkara"), "Picture11",
     N_("Makkara"), C_("good in a sentence", "Makkaratuotteiden"), 25},
    {Product::Leivos, N_("Leivos"), "leivosz", "MyyLeivos", N_("Leivos"), "Picture18", N_("Leivos"),
     C_("good in a sentence", "Leivosten"), 40},
}};

inline const ProductInfo& info(Product p) {
    return kProducts[static_cast<std::size_t>(p)];
}

// The storage products count against the storage capacity: all but Turkki,
// Rehu, Jauho and Vilja.
constexpr bool isStorageProduct(Product p) {
    return p != Product::Turkki && p != Product::Rehu && p != Product::Jauho && p != Product::Vilja;
}

// The 14 kinds of hired help, in the order of the game state.
enum class WorkerType : std::uint8_t {
    Nahkuri,
    Puutarhuri,
    Leipuri,
    Teurastaja,
    Metsuri,
    Kirvesmies,
    Ompelija,
    Meijerityontekija,
    Vahtikoira,
    Siivooja,
    Myllari,
    Kirjanpitaja,
    Tallimestari,
    Siementaja,
};
inline constexpr std::size_t kWorkerTypeCount = 14;

struct WorkerInfo {
    WorkerType type;
    std::string_view name;
    std::int32_t newGameWage;
    std::optional<std::int32_t> standardWage;  // Nahkuri has none: paid per skinning
};

inline constexpr std::array<WorkerInfo, kWorkerTypeCount> kWorkers{{
    {WorkerType::Nahkuri, N_("Nahkuri"), 0, std::nullopt},
    {WorkerType::Puutarhuri, N_("Puutarhuri"), 4000, 4000},
    {WorkerType::Leipuri, N_("Leipuri"), 5000, 5000},
    {WorkerType::Teurastaja, N_("Teurastaja"), 5000, 5000},
    {WorkerType::Metsuri, N_("Metsuri"), 7000, 7000},
    {WorkerType::Kirvesmies, N_("Kirvesmies"), 5000, 5000},
    {WorkerType::Ompelija, N_("Ompelija"), 5000, 5000},
    {WorkerType::Meijerityontekija, N_("Meijerityöntekijä"), 5000, 5000},
    {WorkerType::Vahtikoira, N_("Vahtikoira"), 100, 100},
    {WorkerType::Siivooja, N_("Siivooja"), 3000, 3000},
    {WorkerType::Myllari, N_("Mylläri"), 3000, 3000},
    {WorkerType::Kirjanpitaja, N_("Kirjanpitäjä"), 3000, 3000},
    {WorkerType::Tallimestari, N_("Tallimestari"), 7000, 7000},
    {WorkerType::Siementaja, N_("Siementäjä"), 3000, 3000},
}};

inline const WorkerInfo& info(WorkerType w) {
    return kWorkers[static_cast<std::size_t>(w)];
}

// The order in which wages are set, standard wages filled, motivations and
// the wage bill computed: every kind with a standard wage.
inline constexpr std::array<WorkerType, 13> kWageOrder{
    WorkerType::Tallimestari, WorkerType::Metsuri,           WorkerType::Puutarhuri,
    WorkerType::Teurastaja,   WorkerType::Meijerityontekija, WorkerType::Ompelija,
    WorkerType::Leipuri,      WorkerType::Kirvesmies,        WorkerType::Myllari,
    WorkerType::Siivooja,     WorkerType::Kirjanpitaja,      WorkerType::Siementaja,
    WorkerType::Vahtikoira,
};

// The six animals, in the order of the game state.
enum class AnimalType : std::uint8_t { Lehma, Sika, Lammas, Kana, Kettu, Hevonen };
inline constexpr std::size_t kAnimalTypeCount = 6;
inline constexpr std::array<std::string_view, kAnimalTypeCount> kAnimalNames{
    N_("Lehmä"), N_("Sika"), N_("Lammas"), N_("Kana"), N_("Kettu"), N_("Hevonen")};

// The game modes, stored as text in the game and its saved files and never
// shown as such: the start screen lists each by its line below, and the top
// ten by its caption.
namespace modes {
inline constexpr std::string_view Vapaa = "Vapaa";
inline constexpr std::string_view Miljoona = "Miljoona";
inline constexpr std::string_view KymmenenVuotta = "10 vuotta";
}  // namespace modes

struct GameModeInfo {
    std::string_view value;
    std::string_view listLine;  // the start screen's line
};
inline constexpr std::array<GameModeInfo, 3> kGameModes{{
    {modes::Vapaa, N_("Vapaa ura, ei rajoituksia")},
    {modes::Miljoona, N_("Kerää miljoonasta käteistä")},
    {modes::KymmenenVuotta, N_("10 vuoden omaisuuden keruu")},
}};

// Looks a good or a kind of help up by its Finnish name.
std::optional<Product> productNamed(std::string_view name);
std::optional<WorkerType> workerNamed(std::string_view name);

}  // namespace kontio
