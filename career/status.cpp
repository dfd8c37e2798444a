// The farm's worth and the score.
#include "career/status.h"

#include "state/translation.h"

namespace kontio {

// Net cash is summed in the float one step at a time. Land and workers are summed in 64 bits, and
// the nine building counts in int, so no partial sum overflows before fitTo narrows the total to
// the field's width.
FarmWorth farmWorth(const GameState& s) {
    FarmWorth w;
    // Kept at the float's width after each step, as the score is.
    F32 net = s.cash;
    net += s.depositBalance;
    net -= s.loanBalance;
    w.netCash = net;
    w.land =
        fitTo<std::int16_t>(std::int64_t{s.fieldHectares} + s.forestHectares + s.wastelandHectares);
    w.animals = fitTo<std::int32_t>(s.animals.total());
    const Buildings& b = s.buildings;
    w.buildings =
        fitTo<std::uint8_t>(int{b.sawmill} + b.greenhouse + b.dairy + b.mill + b.sewingShop +
                            b.bakery + b.slaughterhouse + b.feedPlant + b.stable);
    // A 64-bit total of the 32-bit worker counts cannot overflow, so only the final fitTo to int32
    // can reject the sum.
    std::int64_t workers = 0;
    for (const I32& n : s.workerCount) workers += n;
    w.workers = fitTo<std::int32_t>(workers);
    return w;
}

// Worked example: 10 hectares, one building, nothing else and zero net cash give 80000 + 10000 -
// 10000 = 80000.
void computeScore(GameState& s, const FarmWorth& w) {
    const Animals& a = s.animals;
    // Each step adds in double and stores the sum back at the score's own width.
    s.score = 0;
    s.score += w.netCash;
    s.score += 8000.0 * w.land;
    s.score += 10000.0 * w.buildings;
    s.score += 1000.0 * w.workers;
    s.score += 500.0 * a.hens;
    s.score += 3000.0 * (static_cast<double>(a.sheep) + a.pigs + a.foxes);
    s.score += 5000.0 * a.cows;
    s.score += 7000.0 * a.horses;
    // The flat deduction is applied last, so an empty farm with no cash scores -10000.
    s.score -= 10000.0;
}

// The score comes in as an argument and is printed as given; nothing here works it out again.
std::vector<std::string> statusSummary(const FarmWorth& w, float score) {
    return {
        N_("      Tämänhetkinen tilanteesi"),
        "",
        fill(N_("      Nettokäteinen : %1"), {floatText(w.netCash)}),
        fill(N_("      Maaomistukset : %1"), {intText(w.land)}),
        fill(N_("      Eläimet : %1"), {intText(w.animals)}),
        fill(N_("      Rakennuksia : %1"), {intText(w.buildings)}),
        fill(N_("      Työntekijöitä : %1"), {intText(w.workers)}),
        "",
        fill(N_("      Tämänhetkiset pisteesi : %1"), {floatText(score)}),
        "",
    };
}

}  // namespace kontio
