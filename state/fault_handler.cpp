// Explaining a fault to the player.
#include "state/fault_handler.h"

#include <algorithm>
#include <limits>

#include "state/translation.h"

namespace kontio {

// The text has one %1, which fill is given `what` for; the player is told that the action stopped
// and that the game goes on.
std::string unexpectedFailureMessage(std::string_view what) {
    return fill(N_("Pelissä tapahtui odottamaton virhe (%1), eikä toimintoa voitu tehdä loppuun. "
                   "Peli jatkuu."),
                {what});
}

// Some numbers share a text: 53 and 76 both point at a removed or renamed file. Numbers without a
// case, such as 5 or 481, get the no-solution text.
std::string faultSolution(int number) {
    switch (number) {
        case faults::TypeMismatch:
            return N_(
                "Olet kirjoittanut pelissä numeron tilalle kirjaimen tai muun merkin. Korjaa "
                "ongelma jatkamalla peliä ja vaihtamalla merkit numeroiksi");
        case faults::FileNotFound:
        case faults::PathNotFound:
            return N_(
                "Olet todennäköisesti poistanut tai nimennyt jostain kansiosta tiedoston jota "
                "tarvitaan. Ongelma korjaantuu palauttamalla tiedosto takaisin tai asentamalla "
                "pelin uudestaan.");
        case faults::InvalidPropertyValue:
            return N_(
                "Olet todennäköisesti muuttanut tiedostojen sisältöä. Ongelma korjaantuu vasta "
                "kun tiedostot on palautettu ennalleen. Jos ongelma ei korjaannu asenna peli "
                "uudestaan.");
        case faults::PastEndOfFile:
            return N_(
                "Tiedosto jota avattiin on väärän kokoinen. Olet todennäköisesti muokannut "
                "tiedostojen sisältöä tai nimennyt niitä uudestaan. Ongelma korjaantuu vasta "
                "kun tiedostot on palautettu ennalleen. Ongelman jatkuessa asenna peli "
                "uudestaan.");
        case faults::BadFileMode:
            return N_(
                "Tiedostosta ladattaessa avattiin tietoa joka ei täsmää pelin koodiin. Olet "
                "todennäköisesti muokannut tiedostojen sisältöä tai nimennyt niitä uudestaan. "
                "Ongelma korjaantuu vasta kun tiedostot on palautettu ennalleen. Ongelman "
                "jatkuessa asenna peli uudestaan.");
        default:
            return N_("Tähän ongelmaan ei löydy ratkaisua");
    }
}

// The count passed in already includes this fault, since handleFault raises it before asking, so
// the warning below first shows at the fifth fault of the run.
std::string faultMessage(const Fault& fault, int faultCount) {
    // One text a line, so that each line finds its own entry in a catalogue.
    std::string m =
        N_("Jossain kohtaa pelissä esiintyi vika, mutta peli yrittää itse ratkaista "
           "ongelman.");
    m += "\n";
    m +=
        N_("Jos peliä ei voi enään jatkaa lataa peli uudestaan. Lue pelin mukana tulevasta "
           "ohjeita.htm tiedostosta jos vikaan löytyy ratkaisu. Ongelman jatkuessa ota yhteyttä "
           "tekijään.");
    m += "\n\n";
    m += fill(N_("                    Vian syy : vikanro.%1  Selite : %2"),
              {std::to_string(fault.number()), word(fault.description())});
    m += "\n\n";
    m += N_("Ratkaisu:");
    m += "\n" + faultSolution(fault.number()) + "\n";
    if (faultCount > 4) {
        m += "\n\n";
        m += fill(N_("Huom! pelissä on tullut jo %1 ongelmaa. Peliä ei todennäköisesti voida enään "
                     "jatkaa normaalisti. Sulje peli ja yritä käynnistää uudestaan. Jos ongelma ei "
                     "korjaannu asenna peli uudestaan. Jos ongelmaa ei ratkaista vieläkään lataa "
                     "peli sivustolta uudestaan."),
                  {std::to_string(faultCount)});
        m += "\n";
    }
    m += "\n";
    m += N_("                    Yritetäänkö vielä jatkaa peliä viasta huolimatta?");
    return m;
}

// Each fault is asked about one by one while fewer than eight have been counted. For example,
// count 6 and times 5: two questions bring the count to 8, and the three that are left are added
// at once, giving 11.
void handleFaults(Game& game, int number, std::int64_t times) {
    auto& count = game.state.faultCount;
    for (; times > 0 && count < 8; --times) handleFault(game, Fault(number));
    // Every fault was asked about one by one; nothing is left to add.
    if (times <= 0) return;
    // The sum is taken in 64 bits and held at the largest 32-bit value, so a huge `times` cannot
    // wrap the count.
    constexpr std::int64_t top = std::numeric_limits<std::int32_t>::max();
    count = std::min(top, std::int64_t{count} + times);
}

// The count rises before the question, so the message sees this fault's own number. From the ninth
// fault on, handleFault only counts and asks nothing.
void handleFault(Game& game, const Fault& fault) {
    auto& count = game.state.faultCount;
    // The count only grows; at the top of its range it stays there.
    if (count.get() < std::numeric_limits<std::int32_t>::max()) count = std::int64_t{count} + 1;
    if (count > 8) return;
    // A "No" answer ends the program; a "Yes" returns, and trap lets the game go on.
    if (!game.host.askYesNo(N_("VikaTila"), faultMessage(fault, count), Icon::Critical)) {
        game.host.endProgram();
    }
}

}  // namespace kontio
