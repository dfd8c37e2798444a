// The goods, the kinds of help, the animals and the game modes, with every name
// under which the screens and the news meet them.
#pragma once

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
    std::string_view genitive;     // used in price-crash news
    std::int32_t basePrice;
};

inline constexpr std::array<ProductInfo, kProductCount> kProducts{{
    {Product::Maito, "Maito", "maitoz", "MyyMaito", "Maito", "Picture2", "Maito", "Maidon", 5},
    {Product::Liha, "Liha", "lihaz", "MyyLiha", "Liha", "Picture3", "Liha", "Lihan", 16},
    {Product::Villa, "Villa", "villaz", "MyyVilla", "Villa", "Picture4", "Villa", "Villan", 6},
    {Product::Muna, "Muna", "munaz", "MyyMuna", "Muna", "Picture1", "Kananmuna", "Kanamunien", 4},
    {Product::Turkki, "Turkki", "turkkiz", "MyyTurkki", "Turkki", "Picture7", "Turkki", "Turkkejen",
     1500},
    {Product::Rehu, "Rehu", "rehuz", "OstaRehu", "Rehu", "Picture6", "Rehu", "Rehun", 3},
    {Product::Puu, "Puu", "puuz", "MyyPuu", "RaakaPuu", "Picture8", "Puu", "Raakapuun", 125},
    {Product::Lauta, "Lauta", "lautaz", "MyyLauta", "Lauta", "Picture14", "Lauta", "Laudan", 140},
    {Product::Vihannes, "Vihannes", "vihannesz", "MyyVihannes", "Vihannes", "Picture9", "Vihannes",
     "Vihannesten", 13},
    {Product::Juusto, "Juusto", "juustoz", "MyyJuusto", "Juusto", "Picture10", "Juusto", "Juuston",
     50},
    {Product::Jauho, "Jauho", "jauhoz", "MyyJauho", "Jauho", "Picture15", "Jauho", "Jauhojen", 12},
    {Product::Vilja, "Vilja", "viljaz", "MyyVilja", "Vilja", "Picture13", "Vilja", "Viljan", 5},
    {Product::Lanta, "Lanta", "lantaz", "MyyLanta", "Lanta", "Picture16", "Lannoite", "Lannoitteen",
     3},
    {Product::Leipa, "Leipä", "leipäz", "MyyLeipä", "Leipä", "Picture17", "Leipä", "Leivän", 32},
    {Product::Vaate, "Vaate", "vaatez", "MyyVaate", "Vaate", "Picture12", "Vaate", "Vaatteiden",
     75},
    {Product::Makkara, "Makkara", "makkaraz", "MyyMakkara", "Makkara", "Picture11", "Makkara",
     "Makkaratuotteiden", 25},
    {Product::Leivos, "Leivos", "leivosz", "MyyLeivos", "Leivos", "Picture18", "Leivos",
     "Leivosten", 40},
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
    {WorkerType::Nahkuri, "Nahkuri", 0, std::nullopt},
    {WorkerType::Puutarhuri, "Puutarhuri", 4000, 4000},
    {WorkerType::Leipuri, "Leipuri", 5000, 5000},
    {WorkerType::Teurastaja, "Teurastaja", 5000, 5000},
    {WorkerType::Metsuri, "Metsuri", 7000, 7000},
    {WorkerType::Kirvesmies, "Kirvesmies", 5000, 5000},
    {WorkerType::Ompelija, "Ompelija", 5000, 5000},
    {WorkerType::Meijerityontekija, "Meijerityöntekijä", 5000, 5000},
    {WorkerType::Vahtikoira, "Vahtikoira", 100, 100},
    {WorkerType::Siivooja, "Siivooja", 3000, 3000},
    {WorkerType::Myllari, "Mylläri", 3000, 3000},
    {WorkerType::Kirjanpitaja, "Kirjanpitäjä", 3000, 3000},
    {WorkerType::Tallimestari, "Tallimestari", 7000, 7000},
    {WorkerType::Siementaja, "Siementäjä", 3000, 3000},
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
    "Lehmä", "Sika", "Lammas", "Kana", "Kettu", "Hevonen"};

// The game modes, stored as text.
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
    {modes::Vapaa, "Vapaa ura, ei rajoituksia"},
    {modes::Miljoona, "Kerää miljoonasta käteistä"},
    {modes::KymmenenVuotta, "10 vuoden omaisuuden keruu"},
}};

// Looks a good or a kind of help up by its Finnish name.
std::optional<Product> productNamed(std::string_view name);
std::optional<WorkerType> workerNamed(std::string_view name);

}  // namespace kontio
