// The bank's rules: the loan limit, the amounts a player types, and the
// texts of the amount panel.
#pragma once

#include <optional>
#include <string_view>

#include "state/game_state.h"
#include "state/translation.h"

namespace kontio {

inline constexpr std::string_view kLoanTitle = N_("Ota lainaa");
inline constexpr std::string_view kDepositTitle = N_("Talleta rahaa");
inline constexpr std::string_view kLoanInfo =
    N_("Voit ottaa lainaa omaisuuteesi nähden. Korko on 4% ja takaisinmaksu alkaa 6kk päästä "
       "jonka jälkeen joudut lyhentämään lainaa osittain joka kuukausi.");
inline constexpr std::string_view kDepositInfo =
    N_("Voit tallentaa käteistäsi tilille, jossa se nousee 3% korkoa.");
inline constexpr std::string_view kArrears = N_("Sinulla on rästissä vielä edellisiä lainoja..");
inline constexpr std::string_view kDepositMinimum =
    N_("Pankki ei ota vastaan alle 500 talletuksia.");
inline constexpr std::string_view kNotThatMuch = N_("Ei sinulla ole noin paljoa rahaa!");
inline constexpr std::string_view kCannotRepay = N_("Ei sinulla ole varaa maksaa.");
inline constexpr std::string_view kNotANumber =
    N_("Kirjoita haluamasi summa, älä kirjaimia tai muita merkkejä");
inline constexpr std::string_view kNegativeLoan = N_("Pankki ei lainaa miinusmerkkisiä summia.");

// Int(30 × collateral): the barn, silo and storage capacities, five of the
// processing buildings and the field and forest hectares, summed in 16 bits
// (fault 6 when the sum leaves them). The bakery, the feed plant, the stable
// and wasteland do not count.
int loanLimit(const GameState& s);

// The refusal of a loan above the limit, naming the limit.
std::string loanRefusal(int limit);

// Reads an amount as a Finnish player types it: digits with a decimal comma
// or point ("600,5", "600.5"), a sign, spaces around it and spaces between
// digit groups ("6 150"). Empty when the text is not such a number.
std::optional<double> parseAmount(std::string_view text);

}  // namespace kontio
