// The livestock trade: the six kinds with their fixed prices and meat, and
// buying, selling and slaughtering one animal at a time.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "state/game.h"
#include "state/translation.h"

namespace kontio {

// One kind of animal as the animals screen offers it. Prices are the screen's
// own and do not follow the market.
struct AnimalKind {
    AnimalType type;
    // The kind's name; the panel title holds it to remember the chosen kind.
    std::string_view name;
    std::string_view image;       // the picture control of the kind
    std::string_view countLabel;  // the label beside the picture
    std::int32_t buyPrice;
    std::int32_t sellPrice;
    std::int32_t meat;  // meat per slaughtered animal
    std::string_view description;
};

// The kinds in the order the screen shows them, top to bottom.
inline constexpr std::array<AnimalKind, kAnimalTypeCount> kAnimalKinds{{
    {AnimalType::Lehma, N_("Lehmä"), "Image1", "lehmäz", 5000, 4000, 90,
     N_("Lehmä tuottaa maitoa ja teurastaessa lihaa. Lehmä kuluttaa rehua noin muutaman kilon "
        "päivässä. ")},
    {AnimalType::Lammas, N_("Lammas"), "Image2", "lammasz", 3000, 2000, 40,
     N_("Lammas tuottaa villaa ja teurastaessa lihaa. Lammas kuluttaa rehua noin kilon päivässä.")},
    {AnimalType::Sika, N_("Sika"), "Image3", "sikaz", 3000, 1000, 70,
     N_("Sika tuottaa lannoitetta ja teurastaessa paljon lihaa. Sika kuluttaa rehua noin kilon "
        "päivässä. Sika on nopea lisääntymään.")},
    {AnimalType::Kana, N_("Kana"), "Image4", "kanaz", 500, 300, 10,
     N_("Kana tuottaa munia ja teurastaessa vähän lihaa. Kana kuluttaa rehua vain alle kilon "
        "päivässä.")},
    {AnimalType::Kettu, N_("Kettu"), "Image5", "kettuz", 3000, 1000, 0,
     N_("Kettu tuottaa turkiksia teurastaessa. Kettu kuluttaa rehua noin kilon päivässä. Ketut "
        "ovat nopeita lisääntymään.")},
    {AnimalType::Hevonen, N_("Hevonen"), "Image6", "hevonenz", 7000, 6000, 45,
     N_("Hevonen tuottaa teurastaessa lihaa ja sillä voi pitää ratsastustunteja. Hevonen kuluttaa "
        "rehua noin muutaman kilon päivässä.")},
}};

const AnimalKind& animalKind(AnimalType type);
// The kind of a name ("Lehmä"); null for any other text.
const AnimalKind* animalKindNamed(std::string_view name);

// The slaughterer's extra meat for an animal that gives this much meat: half, rounded down.
double slaughtererExtraMeat(double meat);

inline constexpr std::string_view kNoMoney = N_("Ei ole varaa.");
inline constexpr std::string_view kNoRoom = N_("Sinulla ei ole tilaa navetassasi.");
inline constexpr std::string_view kNoHorseSlaughter = N_("Hevosia ei oteta vastaan teurastamolla.");
inline constexpr std::string_view kTannerCharged = N_("Nahkuri veloitti sinua nylkemisestä 500");
// What the tanner's skinning costs, tanner or not.
inline constexpr int kSkinningFee = 500;

// Buys one animal of a kind at a price: refused with a message when the cash is
// short (tested first) or the barn is full. True when bought.
bool buyAnimal(Game& game, AnimalType type, double price);

// Sells one animal of a kind at a price; nothing happens when none is owned.
// True when sold.
bool sellAnimal(Game& game, AnimalType type, double price);

struct SlaughterResult {
    bool refused = false;      // a horse: the slaughterhouse turned it away
    bool slaughtered = false;  // one animal of the kind was slaughtered
    bool tannerCharged = false;
};

// Slaughters one animal of a kind that gives `meat` meat. A fox gives a fur
// (two with a tanner) and costs the skinning fee, even into debt; a horse is
// refused with a message. A hired slaughterer adds half the meat again, rounded
// down, for an animal actually slaughtered. Nothing happens when none is owned.
SlaughterResult slaughterAnimal(Game& game, AnimalType type, double meat);

}  // namespace kontio
