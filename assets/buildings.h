// The farm's twelve buildings: their prices, what building one does, and the
// checks a purchase passes before any cash changes hands.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "state/game.h"
#include "state/translation.h"

namespace kontio {

// An extension can be bought again and again and raises a capacity; a once
// building is built a single time and unlocks its work.
enum class BuildingType : std::uint8_t { Extension, Once };

struct BuildingInfo {
    std::string_view box;      // the picture box that offers it ("Picture4")
    std::string_view name;     // the name the panel's title shows ("Saha")
    std::string_view picture;  // its picture file
    std::int32_t price;
    BuildingType type;
    // Extensions: the capacity they raise and by how much.
    I16 GameState::*capacity;
    std::int16_t step;
    // Once buildings: their count (1 means built).
    U8 Buildings::*count;
    std::string_view description;
    // The text that turns a purchase away. Once buildings: that it already
    // stands, also shown when it is chosen. Extensions: that the capacity is as
    // large as its field can hold.
    std::string_view refusal;
};

inline constexpr std::array<BuildingInfo, 12> kBuildings{{
    {"Picture1", N_("Navetta"), "\\Kuvat\\Rakennukset\\Navetta.jpg", 2000, BuildingType::Extension,
     &GameState::barnCapacity, 1, nullptr, N_("Navetan laajennus lisää tilaa yhdelle eläimelle."),
     N_("Navettaa ei voi enää laajentaa.")},
    {"Picture2", N_("Siilo"), "\\Kuvat\\Rakennukset\\Siilo.jpg", 1000, BuildingType::Extension,
     &GameState::siloCapacity, 50, nullptr, N_("Siilon laajennus lisää rehunsäilöntää 50."),
     N_("Siiloa ei voi enää laajentaa.")},
    {"Picture4", N_("Saha"), "\\Kuvat\\Rakennukset\\Saha.jpg", 10000, BuildingType::Once, nullptr,
     0, &Buildings::sawmill, N_("Sahan rakennus mahdollistaa raakapuun jalostuksen laudoiksi."),
     N_("Sinulla on jo saha")},
    {"Picture5", N_("Kasvihuone"), "\\Kuvat\\Rakennukset\\Kasvihuone.jpg", 5000, BuildingType::Once,
     nullptr, 0, &Buildings::greenhouse,
     N_("Kasvihuoneen rakennus mahdollistaa vihannesten tuoton myös talvella."),
     N_("Sinulla on jo kasvihuone")},
    {"Picture6", N_("Meijeri"), "\\Kuvat\\Rakennukset\\Meijeri.jpg", 8000, BuildingType::Once,
     nullptr, 0, &Buildings::dairy, N_("Meijerin rakennus Mahdollistaa juuston tuoton maidosta."),
     N_("Sinulla on jo meijeri")},
    {"Picture7", N_("Mylly"), "\\Kuvat\\Rakennukset\\Mylly.jpg", 5000, BuildingType::Once, nullptr,
     0, &Buildings::mill, N_("Myllyn rakennus mahdollistaa jauhon tuoton viljasta."),
     N_("Sinulla on jo mylly")},
    {"Picture8", N_("Leipomo"), "\\Kuvat\\Rakennukset\\Leipomo.jpg", 11000, BuildingType::Once,
     nullptr, 0, &Buildings::bakery, N_("Leipomon rakennus mahdollistaa jauhojen tuoton leiväksi."),
     N_("Sinulla on jo leipomo")},
    {"Picture9", N_("Varasto"), "\\Kuvat\\Rakennukset\\Varasto.jpg", 1000, BuildingType::Extension,
     &GameState::storageCapacity, 50, nullptr, N_("Varaston laajennus lisää tilaa tuotteille 50"),
     N_("Varastoa ei voi enää laajentaa.")},
    {"Picture10", N_("Ompelimo"), "\\Kuvat\\Rakennukset\\Ompelimo.jpg", 13000, BuildingType::Once,
     nullptr, 0, &Buildings::sewingShop,
     N_("Ompelimon rakennus mahdollistaa villan jalostuksen vaatteiksi."),
     N_("Sinulla on jo ompelimo")},
    {"Picture11", N_("Teurastamo"), "\\Kuvat\\Rakennukset\\Teurastamo.jpg", 12000,
     BuildingType::Once, nullptr, 0, &Buildings::slaughterhouse,
     N_("Teurastamon rakennus mahdollistaa raakalihan jalostuksen lihatuotteiksi."),
     N_("Sinulla on jo teurastamo")},
    {"Picture12", N_("Rehuntuotanto"), "\\Kuvat\\Rakennukset\\Rehuntuotanto.jpg", 10000,
     BuildingType::Once, nullptr, 0, &Buildings::feedPlant,
     N_("Rehuntuotantolaitoksen rakennus mahdollistaa viljan jalostuksen rehuksi."),
     N_("Sinulla on jo rehuntuotantolaitos")},
    {"Picture13", N_("Hevostalli"), "\\Kuvat\\Rakennukset\\Hevostalli.jpg", 10000,
     BuildingType::Once, nullptr, 0, &Buildings::stable,
     N_("Hevostallilla pääset pitämään ratsastustunteja."), N_("Sinulla on jo hevostalli")},
}};

inline constexpr std::string_view kCannotAffordBuilding = N_("Ei sinulla ole varaa.");
inline constexpr std::string_view kBuildingBuilt = N_("Rakennus rakennettu...");

// The building of a name, in table order; null for a name that is none of them.
const BuildingInfo* findBuilding(std::string_view name);

// Whether a once building already stands (its count is above 0). Extensions
// are never owned in this sense: they can always be offered.
bool isBuilt(const GameState& s, const BuildingInfo& b);

// Whether an extension's capacity is too large to grow by another step. A once
// building is never full: it is built when its count is above 0.
bool isFull(const GameState& s, const BuildingInfo& b);

// Builds one: too little cash for the price is refused first with "Ei sinulla
// ole varaa."; then a once building that already stands with its owned text,
// and an extension whose capacity would pass its field's width with its
// refusal. A refused build changes nothing. Otherwise the capacity or count grows, the
// price is paid and true is returned. The price is the one the offer showed.
bool build(Game& game, const BuildingInfo& b, double price);

}  // namespace kontio
