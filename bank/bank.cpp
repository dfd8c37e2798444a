// The bank's rules.
#include "bank/bank.h"

#include "state/translation.h"

#include <cctype>
#include <cmath>
#include <string>

#include "state/numerics.h"

namespace kontio {

// Sums the eleven parts into `collateral` and multiplies by 30. For example, a barn capacity of
// 100 and 20 field hectares, with everything else zero, give collateral 120 and a limit of 3600.
int loanLimit(const GameState& s) {
    const Buildings& b = s.buildings;
    I16 collateral = 0;
    for (int part :
         {int(s.barnCapacity), int(s.siloCapacity), int(s.storageCapacity), int(b.sawmill),
          int(b.greenhouse), int(b.dairy), int(b.mill), int(b.sewingShop), int(b.slaughterhouse),
          int(s.fieldHectares), int(s.forestHectares)})
        collateral += part;
    return static_cast<int>(Int(30.0 * collateral));
}

std::string loanRefusal(int limit) {
    // The limit fills the %1 slot of the translated text, so the refusal names the exact figure
    // the panel then puts back in the amount box.
    return fill(N_("Pankki ei lainaa sinulle noin paljoa, Miten olisi :%1 ?"), {intText(limit)});
}

std::optional<double> parseAmount(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::string digits;
    bool separator = false, anyDigit = false;
    // A digit is kept. Only the first comma or point is kept, as '.'. A space is skipped only
    // before that separator and only between two digits. Anything else rejects the text. For
    // example, "-6 150,5" becomes "6150.5" and returns -6150.5, while "1,2,3" fails at the second
    // comma.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digits += c;
            anyDigit = true;
        } else if ((c == ',' || c == '.') && !separator) {
            separator = true;
            digits += '.';
        } else if (isSpace(c) && !separator && i > 0 && i + 1 < text.size() &&
                   std::isdigit(static_cast<unsigned char>(text[i - 1])) &&
                   std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
            // a space between digit groups: "6 150"
        } else {
            return std::nullopt;
        }
    }
    // A lone separator or sign, such as ",", has no digit and is refused.
    if (!anyDigit) return std::nullopt;
    const std::optional<double> v = parseNumber(digits);
    if (!v) return std::nullopt;
    return negative ? -*v : *v;
}

}  // namespace kontio
