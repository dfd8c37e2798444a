// Printing the game record.
#include "headless/state_json.h"

#include <cmath>

#include "state/numerics.h"

namespace kontio::headless {

namespace {

// A field's plain value: checked widths give their number.
template <class T>
auto plain(const T& v) {
    // A checked-width field such as an I16 has get() and gives its underlying number; any other
    // value is returned as it is, so byProduct and byWorker accept arrays of either kind. Only the
    // chosen branch is compiled for a given T.
    if constexpr (requires { v.get(); })
        return v.get();
    else
        return v;
}

// Builds one key per entry of kProducts, under that product's name, and reads the value by the
// entry's product index. A product missing from kProducts therefore does not appear in the output.
template <class T, std::size_t N>
Json byProduct(const EnumArray<Product, T, N>& values) {
    Json out = Json::object();
    for (const ProductInfo& p : kProducts) out[std::string(p.name)] = plain(values[p.product]);
    return out;
}

template <class T, std::size_t N>
Json byWorker(const EnumArray<WorkerType, T, N>& values) {
    Json out = Json::object();
    for (const WorkerInfo& w : kWorkers) out[std::string(w.name)] = plain(values[w.type]);
    return out;
}

}  // namespace

// The value goes through its printed text and back, so the JSON holds the short digits floatText
// gives rather than the widened double's tail; for example 2510.5f prints as "2510.5" and reads
// back as 2510.5. If parseNumber rejects the text, the plain double is used instead. NaN and
// infinities become null because JSON has no number for them.
Json floatJson(float v) {
    if (!std::isfinite(v)) return nullptr;
    const auto n = parseNumber(floatText(v));
    return n ? Json(*n) : Json(static_cast<double>(v));
}

// Float fields pass through floatJson, checked widths through get(), and strings and flags are
// stored as they are. The keys are the record's field names, not its Finnish labels.
Json stateJson(const GameState& s) {
    Json j = Json::object();
    j["score"] = floatJson(s.score);
    j["playerName"] = s.playerName;
    j["cash"] = floatJson(s.cash);
    j["gameMode"] = s.gameMode;
    j["faultCount"] = s.faultCount.get();
    j["loanBalance"] = floatJson(s.loanBalance);
    j["depositBalance"] = floatJson(s.depositBalance);
    j["repaymentDelay"] = s.repaymentDelay.get();
    j["monthTurnover"] = s.monthTurnover.get();
    j["totalWages"] = s.totalWages.get();
    j["overtimePay"] = s.overtimePay.get();
    j["day"] = s.day.get();
    j["month"] = s.month.get();
    j["year"] = s.year.get();
    j["seasonName"] = s.seasonName;
    j["isWeekend"] = s.isWeekend;
    const Animals& a = s.animals;
    j["animals"] = {{"cows", a.cows.get()}, {"pigs", a.pigs.get()},   {"sheep", a.sheep.get()},
                    {"hens", a.hens.get()}, {"foxes", a.foxes.get()}, {"horses", a.horses.get()}};
    j["stock"] = byProduct(s.stock);
    j["priceDrift"] = byProduct(s.priceDrift);
    j["workerCount"] = byWorker(s.workerCount);
    j["wage"] = byWorker(s.wage);
    j["overtime"] = byWorker(s.overtime);
    j["barnCapacity"] = s.barnCapacity.get();
    j["siloCapacity"] = s.siloCapacity.get();
    j["storageCapacity"] = s.storageCapacity.get();
    const Buildings& b = s.buildings;
    j["buildings"] = {{"sawmill", b.sawmill.get()},
                      {"greenhouse", b.greenhouse.get()},
                      {"dairy", b.dairy.get()},
                      {"mill", b.mill.get()},
                      {"sewingShop", b.sewingShop.get()},
                      {"bakery", b.bakery.get()},
                      {"slaughterhouse", b.slaughterhouse.get()},
                      {"feedPlant", b.feedPlant.get()},
                      {"stable", b.stable.get()}};
    j["fieldHectares"] = s.fieldHectares.get();
    j["forestHectares"] = s.forestHectares.get();
    j["wastelandHectares"] = s.wastelandHectares.get();
    j["forestStandPercent"] = s.forestStandPercent.get();
    j["basePrice"] = byProduct(s.basePrice);
    j["standardWage"] = byWorker(s.standardWage);
    j["motivation"] = byWorker(s.motivation);
    j["ridingIncome"] = s.ridingIncome.get();
    j["ridingLessonPrice"] = s.ridingLessonPrice.get();
    return j;
}

// kHistoryNames[i] names history[i], so the two tables must keep the same order and length
// kHistoryCount. Each automatic-trade flag is keyed by its product's autoBox name.
Json heldJson(const HeldValues& h) {
    Json j = Json::object();
    for (std::size_t i = 0; i < kHistoryCount; ++i) j[std::string(kHistoryNames[i])] = h.history[i];
    for (const ProductInfo& p : kProducts) j[std::string(p.autoBox)] = h.autoTrade[p.product];
    // advanceDay reads this value: 1 sells automatically on days 5, 12, 20 and 27, and 0 sells
    // only on day 29.
    j["Tuotteet.rulla"] = h.tradeInterval;
    j["Hevostalli.rulla"] = h.lessonPricePosition;
    // The same flag that the land screen's "Metsitä" box writes.
    j["Metsitä"] = h.plantForest;
    j["Ratsastus"] = h.lessons;
    return j;
}

}  // namespace kontio::headless
