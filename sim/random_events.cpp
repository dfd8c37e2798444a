// The day's random event: first the wage-unrest test that may start wage
// negotiations, then, on about one day in 27, one of 43 events — spoilage,
// gifts from relatives, fires, thieves, lawsuits, workers walking out,
// book-keeping errors, diseases or praise from the health inspectors.
#include "sim/random_events.h"

#include "state/translation.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "sim/wage_negotiations.h"
#include "state/shared.h"

namespace kontio {

namespace {

using P = Product;
using W = WorkerType;

// The twelve names for the relative who brings a gift. relativeName picks one by a draw of 1 to
// 12, and draws 9 and 12 both give "Tätisi", so that name comes up twice as often as the others.
constexpr std::array<std::string_view, 12> kRelatives{
    N_("Mummosi"), N_("Setäsi"),    N_("Serkkusi"), N_("Veljesi"), N_("Kaverisi"),    N_("Enosi"),
    N_("Siskosi"), N_("Naapurisi"), N_("Tätisi"),   N_("Vaarisi"), N_("Sukulaisesi"), N_("Tätisi"),
};

// A whole amount in plain decimal, also one beyond 64 bits (a tax bill on a
// very large cash).
std::string amountText(double a) {
    // The "%.0f" format writes the amount as whole decimal digits with no exponent and no
    // fraction. A value past the int64 range can still be shown, which intText cannot do.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", a);
    return buf;
}

std::string pictureOf(const char* name) {
    // Picture paths are built with backslashes under the events' picture folder. Every event
    // screen passes just the file name.
    return std::string("\\Kuvat\\sattumat\\") + name;
}

// A kind counts as hired as soon as its worker count is above zero. The guard dog, the bookkeeper,
// the tanner and the cleaner are all tested through this same count.
bool hired(const GameState& s, W k) {
    return s.workerCount[k] > 0;
}

// Events 1 to 8: a dirty storage spoils one good while no cleaner is hired.
struct Spoilage {
    Product product;
    const char* notice;
    const char* what;  // "Varastosi on niin likainen että <what> pilaantuivat."
};

// The order must match the event numbers. Event e uses entry e - 1, so event 1 spoils eggs and
// event 8 spoils pastries.
constexpr std::array<Spoilage, 8> kSpoilage{{
    {P::Muna, N_("Kananmunasi pilaantuivat!"), N_("kanamunasi")},
    {P::Maito, N_("Maitosi pilaantui säiliössä!"), N_("maitosi")},
    {P::Juusto, N_("Juustosi pilaantui varastossa!"), N_("juustosi")},
    {P::Leipa, N_("Leipäsi homehtuivat varastossa!"), N_("leipäsi")},
    {P::Vihannes, N_("Vihanneksesi pilaantuivat varastossa!"), N_("vihanneksesi")},
    {P::Liha, N_("Lihasi pilaantui varastossa!"), N_("lihasi")},
    {P::Makkara, N_("Makkarasi pilaantuivat varastossa!"), N_("makkarasi")},
    {P::Leivos, N_("Leivoksesi pilaantuivat varastossa!"), N_("leivoksesi")},
}};

void spoil(Game& game, const Spoilage& sp) {
    GameState& s = game.state;
    // A single hired cleaner prevents every spoilage event. An empty or negative stock of the good
    // makes the event pass silently, with no notice shown.
    if (hired(s, W::Siivooja) || s.stock[sp.product] <= 0) return;
    game.host.postNotice(sp.notice);
    // The whole stock of that good is lost, not a share of it.
    s.stock[sp.product] = 0;
    game.host.showEvent(pictureOf("pilaantunut.jpg"),
                        fill(N_("Varastosi on niin likainen että %1 pilaantuivat. Kannattaisi "
                                "palkata siivooja."),
                             {word(sp.what)}));
}

// Events 9 to 18: a relative brings a gift. The animals screen's counts are
// not touched; they show the gift when the screen is next opened.
void gift(Game& game, int e, std::string_view relative, std::int64_t freePlaces) {
    GameState& s = game.state;
    const std::string r(relative);
    // The text is filled with the relative's name twice: once for the notice, which is posted
    // before the gift is added, and once for the event screen, which is shown after.
    auto give = [&](const char* text, auto&& effect) {
        game.host.postNotice(fill(text, {word(r)}));
        effect();
        game.host.showEvent(pictureOf("suku.jpg"), fill(text, {word(r)}));
    };
    switch (e) {
        case 9:
            give(N_("%1 kutoi sinulle villapaitoja"),
                 [&] { s.stock[P::Vaate] += game.rndInt(5) + 1; });
            break;
        case 10:
            give(N_("%1 oli käynyt hirvimetsällä ja antoi sinulle lihaa"),
                 [&] { s.stock[P::Liha] += game.rndInt(20) + 1; });
            break;
        case 11:
            give(N_("%1 toi sinulle ylimääräisiä lautoja."),
                 [&] { s.stock[P::Lauta] += game.rndInt(20) + 1; });
            break;
        case 12:
            give(N_("%1 kävi sinulle kaupassa."), [&] {
                // Each good in the shopping trip gets its own draw, so milk, cheese and bread vary
                // independently.
                s.stock[P::Maito] += game.rndInt(5) + 1;
                s.stock[P::Juusto] += game.rndInt(3) + 1;
                s.stock[P::Leipa] += game.rndInt(4) + 1;
            });
            break;
        case 13:
            give(N_("%1 oli leiponut sinulle leipää."),
                 [&] { s.stock[P::Leipa] += game.rndInt(15) + 1; });
            break;
        case 14:
            give(N_("%1 keräsi sinulle vihanneksia."),
                 [&] { s.stock[P::Vihannes] += game.rndInt(15) + 1; });
            break;
        // One free place in the barn is enough for a gift of several animals.
        case 15:
            // freePlaces is taken by the caller before the event runs, so the check only asks
            // whether there is room for at least one animal.
            if (freePlaces > 0)
                give(N_("%1 antoi sinulle kanoja."), [&] { s.animals.hens += game.rndInt(3) + 1; });
            break;
        case 16:
            if (freePlaces > 0)
                give(N_("%1 antoi sinulle lampaan."), [&] { s.animals.sheep += 1; });
            break;
        case 17:
            if (freePlaces > 0)
                give(N_("%1 antoi sinulle sikojaan."),
                     [&] { s.animals.pigs += game.rndInt(3) + 1; });
            break;
        case 18:
            if (freePlaces > 0)
                give(N_("%1 antoi sinulle kettujaan."),
                     [&] { s.animals.foxes += game.rndInt(3) + 1; });
            break;
        default:
            break;
    }
}

// Takes A from the cash and returns it.
std::int64_t lose(Game& game, int range, int base) {
    const std::int64_t a = game.rndInt(range) + base;
    game.state.cash -= a;
    return a;
}

std::int64_t gain(Game& game, int range, int base) {
    const std::int64_t a = game.rndInt(range) + base;
    game.state.cash += a;
    return a;
}

// Events 19 to 28: thieves, fires, activists and lawsuits.
void misfortune(Game& game, int e) {
    GameState& s = game.state;
    const char* judge = "tuomari.jpg";
    switch (e) {
        case 19:
            if (hired(s, W::Vahtikoira)) return;
            game.host.postNotice(N_("Sinulla oli käynyt yöllä varkaita!!"));
            {
                // Thieves take a random share and leave something behind; when
                // there is no money on hand there is nothing for them to take.
                const double cash = s.cash;
                // Example: with cash 1000 and rnd 0.25 the share is 250, so the cash becomes 1000
                // - 250 + 1 = 751.
                const double share = Int(cash * game.rnd());
                if (cash > 0) s.cash = cash - share + 1;
            }
            game.host.showEvent(pictureOf("varkaita.jpg"),
                                N_("Sinulla oli käynyt yönaikana varkaita. Kannattaisi hommata "
                                   "kunnon vahtikoira pihaan."));
            return;
        case 20:
            // Only a barn with more than five places can catch fire.
            if (s.barnCapacity <= 5) return;
            game.host.postNotice(N_("Sinulla oli syttynyt tulipalo navetassasi!"));
            // The firemen may even leave the barn a place larger.
            s.barnCapacity = s.barnCapacity - game.rndInt(4) + 1;
            game.host.showEvent(pictureOf("tulipalo.jpg"),
                                N_("Navetassasi oli ollut tulipalo, jonka palomiehet kuitenkin "
                                   "saivat sammutettua."));
            return;
        case 21:
            // A silo burns only above 100, and it always loses 50.
            if (s.siloCapacity <= 100) return;
            game.host.postNotice(N_("Siilossasi oli tulipalo!"));
            s.siloCapacity -= 50;
            game.host.showEvent(pictureOf("tulipalo.jpg"),
                                N_("Siilosi syttyi tuleen, mutta ei vaurioitunut kokonaan."));
            return;
        case 22:
            // The storage burns only above 200, so after the 50 is taken it keeps more than 150.
            if (s.storageCapacity <= 200) return;
            game.host.postNotice(N_("Varastosi oli syttynyt tuleen!"));
            s.storageCapacity -= 50;
            game.host.showEvent(
                pictureOf("tulipalo.jpg"),
                N_("Varastossasi oli tulipalo. Osa varastosta vaurioitui pahasti."));
            return;
        case 23:
            if (hired(s, W::Vahtikoira)) return;
            game.host.postNotice(N_("Aktivistit iskivät tilallesi!"));
            // The activists free a random number of foxes and hens, drawn with each kind's own
            // count as the range. A kind with no animals is skipped, so a zero range is never
            // drawn.
            if (s.animals.foxes > 0) s.animals.foxes -= game.rndInt(s.animals.foxes);
            if (s.animals.hens > 0) s.animals.hens -= game.rndInt(s.animals.hens);
            game.host.showEvent(pictureOf("aktivisti.jpg"),
                                N_("Eläinaktivistit iskivät tilallesi ja vapauttivat eläimiä "
                                   "luontoon!"));
            return;
        case 24: {
            // This lawsuit is the guard dog's cost. It happens only while a dog is hired, unlike
            // events 19 and 23, which the dog prevents.
            if (!hired(s, W::Vahtikoira)) return;
            game.host.postNotice(
                N_("Koirasi oli syönyt naapurisi kanoja. Naapuri haastoi oikeuteen"));
            // The damages are rndInt(1000) + 100, taken from the cash by lose and then shown in
            // the event text.
            const auto a = lose(game, 1000, 100);
            game.host.showEvent(
                pictureOf(judge),
                fill(N_("Koirasi oli syönyt naapurisi kanoja. Naapuri haastoi sinut "
                        "oikeuteen. Jouduit korvaamaan : %1"),
                     {intText(a)}));
            return;
        }
        case 25: {
            if (s.animals.foxes <= 0 || hired(s, W::Nahkuri)) return;
            game.host.postNotice(N_("Kettujasi oli päässyt vapaaksi!"));
            // The fox count is widened to 64 bits before the arithmetic, and the result is written
            // back to the stored count.
            s.animals.foxes = std::int64_t{s.animals.foxes} - game.rndInt(s.animals.foxes) + 1;
            const auto a = lose(game, 1000, 100);
            game.host.showEvent(
                pictureOf(judge),
                fill(N_("Kettujasi oli päässyt vapaaksi, koska sinulla ei ole nahkuria "
                        "vahtimassa kettujasi. Ketut tuhosivat naapurisi omaisuutta. "
                        "Jouduit korvaamaan : %1"),
                     {intText(a)}));
            return;
        }
        case 26: {
            // Wrongly felled trees need both forest land and at least one hired lumberjack.
            if (s.forestHectares <= 0 || !hired(s, W::Metsuri)) return;
            game.host.postNotice(N_("Metsurisi teki virhearvion hakkuussa."));
            const auto a = lose(game, 3000, 500);
            game.host.showEvent(pictureOf(judge),
                                fill(N_("Metsurisi oli hakannut väärältä palstalta puita, jouduit "
                                        "korvaamaan oikeudessa :%1"),
                                     {intText(a)}));
            return;
        }
        case 27: {
            // The pollution suit needs manure in stock and at least one pig.
            if (s.stock[P::Lanta] <= 0 || s.animals.pigs <= 0) return;
            game.host.postNotice(N_("Sikalasi saastuttaa. Jouduit oikeuteen"));
            const auto a = lose(game, 3000, 500);
            game.host.showEvent(pictureOf(judge),
                                fill(N_("Sikalasi ja lantavarastosi haisevat ympäri kylää. Jouduit "
                                        "oikeudessa korvaamaan henkisistä kärsimyksistä :%1"),
                                     {intText(a)}));
            return;
        }
        case 28: {
            // The tax revenge strikes only a cash above 100000. The loss is drawn as a double from
            // the cash itself and shown with amountText, so even a very large cash is handled
            // whole.
            if (!(s.cash > 100000)) return;
            game.host.postNotice(N_("Verokarhun kosto"));
            const double a = Int(static_cast<double>(s.cash) * game.rnd()) + 1;
            s.cash -= a;
            game.host.showEvent(
                pictureOf(judge),
                fill(N_("Olit ilmoittanut tulosi väärin verotuksessa. Jouduit maksamaan "
                        "mätkyjä :%1"),
                     {amountText(a)}));
            return;
        }
        default:
            return;
    }
}

// Events 29 to 33: without a bookkeeper, a worker walks out with compensation.
struct WalkOut {
    W kind;
    const char* notice;
    const char* text;  // the event's text, the amount as %1
};

// Entry e - 29 is used, so event 29 is the baker and event 33 the slaughterer.
constexpr std::array<WalkOut, 5> kWalkOuts{{
    {W::Leipuri, N_("Leipurisi otti lopputilin."),
     N_("Leipurisi ei ollut tyytyväinen työpaikkaansa ja otti lopputilin. Jouduit maksamaan "
        "hänelle korvauksia :%1")},
    {W::Metsuri, N_("Metsurisi otti lopputilin."),
     N_("Metsurisi otti lopputilin työpaikastaan ja jätti lakimiehellesi korvausvaatimuksen :%1")},
    {W::Siivooja, N_("Siivoojasi otti lopputilin."),
     N_("Siivoojasi jätti lakimiehellesi %1 korvaukset ja otti lopputilin työpaikastasi")},
    {W::Ompelija, N_("Ompelijasi otti lopputilin."),
     N_("Ompelijasi oli tyytymätön työpaikkaansa ja jätti lakimiehellesi %1 korvaukset")},
    {W::Teurastaja, N_("Teurastajasi otti lopputilin."),
     N_("Teurastajaasi alkoi tympiä työpaikkasi ja hän otti lopputilin. Lakimiehellesi jäi "
        "kuitenkin korvausvaatimus :%1")},
}};

void walkOut(Game& game, const WalkOut& w) {
    GameState& s = game.state;
    // The walkout needs both no bookkeeper and at least one worker of that kind. One worker
    // leaves, and the compensation of rndInt(1000) + 500 is paid from the cash.
    if (hired(s, W::Kirjanpitaja) || !hired(s, w.kind)) return;
    game.host.postNotice(w.notice);
    s.workerCount[w.kind] -= 1;
    const auto a = lose(game, 1000, 500);
    game.host.showEvent(pictureOf("lakimies.jpg"), fill(w.text, {intText(a)}));
}

// Events 34 to 37: book-keeping errors, found by a bookkeeper or paid for
// without one.
void bookKeeping(Game& game, int e) {
    GameState& s = game.state;
    const char* lawyer = "lakimies.jpg";
    const bool bookkeeper = hired(s, W::Kirjanpitaja);
    // Events 34 and 35 happen only with a bookkeeper, and 36 and 37 only without one. Example: e =
    // 36 with no bookkeeper gives false != false, so the loss branch runs, while e = 34 with no
    // bookkeeper gives true != false, so it returns.
    if ((e <= 35) != bookkeeper) return;
    if (bookkeeper) {
        game.host.postNotice(N_("Laskuvirhe, sait korvauksia"));
        // The refund and the loss share one range: rndInt(2000) + 1, added to or taken from the
        // cash.
        const auto a = gain(game, 2000, 1);
        game.host.showEvent(
            pictureOf(lawyer),
            fill(e == 34 ? N_("Kirjanpitäjäsi huomasi laskuvirheen tukkuun myydyissä tuotteissa. "
                              "Sait korvauksia :%1")
                         : N_("Olit maksanut liikaa veroja viime vuonna. Kirjanpitäjäsi korjasi "
                              "virheen ja sait %1 veronpalautuksissa."),
                 {intText(a)}));
    } else {
        game.host.postNotice(N_("Laskuvirhe, menetit rahaa"));
        const auto a = lose(game, 2000, 1);
        game.host.showEvent(
            pictureOf(lawyer),
            fill(e == 36 ? N_("Olit myynyt tavaraa kauppoihin ylihinnalla. %1 lasku seurasi "
                              "perässäsi. Kannattaisi hommata kirjanpitäjä.")
                         : N_("Laskit veroprosenttisi viimevuonna ihan päin mäntyä ja jouduit "
                              "maksamaan %1 mätkyjä. Kannattaisi hommata kirjanpitäjä."),
                 {intText(a)}));
    }
}

// Events 38 to 42: a disease while fewer than two cleaners are hired; the kind
// keeps at least one animal.
void disease(Game& game, int e) {
    GameState& s = game.state;
    // Two or more cleaners prevent every disease event.
    if (s.workerCount[W::Siivooja] >= 2) return;
    struct Sick {
        // count refers to the animal count in the state, so the assignment below changes the farm
        // itself.
        I32& count;
        const char* text;
    };
    const std::array<Sick, 5> sick{{
        {s.animals.hens,
         N_("Kanoillasi havaittiin siipikarjalla esiintynyttä vaikeasti lausuttavaa tautia ja osa "
            "niistä jouduttiin lopettamaan.")},
        {s.animals.sheep,
         N_("Lampaillasi epäiltiin olevan hermostosairaus ja osa niistä päätyi laboratorioon "
            "tutkimuksiin.")},
        {s.animals.pigs,
         N_("Sikalassasi esiintyi sorkkatautia ja osa eläimistä jouduttiin lopettamaan.")},
        {s.animals.foxes, N_("Kettujasi kuoli botuliini myrkytykseen!")},
        {s.animals.cows,
         N_("Lehmilläsi epäiltiin olevan BSE tartunta ja osa niistä päätyi teurastamolle.")},
    }};
    // Only the dispatcher calls this, and only with e from 38 to 42, which maps to indexes 0 to 4:
    // hens, sheep, pigs, foxes and cows.
    const Sick& k = sick[static_cast<std::size_t>(e - 38)];
    if (k.count <= 0) return;
    game.host.postNotice(N_("Tilallasi tauti epäily!! eläimiä kuoli"));
    // The herd is replaced by a fresh draw with the old count as the range, not reduced by a draw.
    k.count = game.rndInt(k.count) + 1;
    game.host.showEvent(pictureOf("tauti.jpg"), k.text);
}

// Event 43: three or more cleaners earn praise and a subsidy.
void hygienePraise(Game& game) {
    // Two or fewer cleaners return here, so the praise needs at least three. This is the only
    // event that rewards many cleaners, while two already stop disease.
    if (game.state.workerCount[W::Siivooja] <= 2) return;
    game.host.postNotice(N_("Tilan hygienia huippuluokkaa"));
    const auto a = gain(game, 4000, 500);
    game.host.showEvent(
        pictureOf("lakimies.jpg"),
        fill(N_("Terveysviranomaiset kävivät tilallasi ja kehuivat tilasi hygienian "
                "taivaisiin! Sait lisätukea :%1"),
             {intText(a)}));
}

}  // namespace

// A draw outside 1 to 12 returns an empty view rather than reading past the table.
std::string_view relativeName(int draw) {
    if (draw < 1 || draw > 12) return {};
    return kRelatives[static_cast<std::size_t>(draw - 1)];
}

// Motivation is computed first, because the unrest test sums it, and that test comes before the
// event roll.
void rollRandomEvents(Game& game) {
    GameState& s = game.state;

    // Wage unrest: the workforce's motivation, hired or not, and some luck.
    computeMotivation(game);
    std::int64_t unrest = 0;
    // The sum covers every kind's motivation, whether hired or not. Example: with a sum of 0,
    // draws of 0 to 2 start negotiations and a draw of 3 does not.
    for (std::int16_t m : s.motivation) unrest += m;
    unrest += game.rndInt(15);
    if (unrest < 3) {
        // Total wages are recomputed just before negotiateWages, and only on days the unrest test
        // passes.
        computeTotalWages(game);
        negotiateWages(game);
    }

    // About one day in 27 brings an event.
    if (game.rndInt(27) + 1 != 1) return;
    // Notices are shown on every event day, even when the chosen event's own guard then returns
    // without posting anything.
    game.host.setNoticesVisible(true);
    const int e = game.rndInt(43) + 1;
    // The relative is drawn on every event day, whichever event comes. This consumes one random
    // draw before the event's own draws.
    const std::string_view relative = relativeName(game.rndInt(12) + 1);

    if (e <= 8) spoil(game, kSpoilage[static_cast<std::size_t>(e - 1)]);
    // The free barn places are measured before any gift adds animals. They can be zero or negative
    // when the barn is full or has shrunk in a fire.
    const std::int64_t freePlaces = s.barnCapacity - s.animals.total();
    // The ranges do not overlap, so each event number from 1 to 43 reaches exactly one handler,
    // and that handler may still decline through its own guard.
    if (e >= 9 && e <= 18) gift(game, e, relative, freePlaces);
    if (e >= 19 && e <= 28) misfortune(game, e);
    if (e >= 29 && e <= 33) walkOut(game, kWalkOuts[static_cast<std::size_t>(e - 29)]);
    if (e >= 34 && e <= 37) bookKeeping(game, e);
    if (e >= 38 && e <= 42) disease(game, e);
    if (e == 43) hygienePraise(game);
}

}  // namespace kontio
