// The game record's tables, initialisers and small derived values.
#include "state/game_state.h"

#include "state/translation.h"

namespace kontio {

// Hevonen breaks out to the shared return, so horses also answers any value outside the listed
// animals.
I32& Animals::operator[](AnimalType a) {
    switch (a) {
        case AnimalType::Lehma:
            return cows;
        case AnimalType::Sika:
            return pigs;
        case AnimalType::Lammas:
            return sheep;
        case AnimalType::Kana:
            return hens;
        case AnimalType::Kettu:
            return foxes;
        case AnimalType::Hevonen:
            break;
    }
    return horses;
}

// Reuses the other lookup through const_cast; it only reads the field it finds.
const I32& Animals::operator[](AnimalType a) const {
    return const_cast<Animals&>(*this)[a];  // NOLINT: same lookup, read only
}

// The six counts are summed in 64 bits, so counts near the 32-bit top do not overflow.
std::int64_t Animals::total() const {
    return std::int64_t{cows} + pigs + sheep + hens + foxes + horses;
}

void setBasePrices(GameState& s) {
    for (const auto& p : kProducts) s.basePrice[p.product] = p.basePrice;
}

// Dereferences each worker type's standard wage, so every type in kWageOrder must have one in its
// info.
void setStandardWages(GameState& s) {
    for (WorkerType k : kWageOrder) s.standardWage[k] = *info(k).standardWage;
}

void setNewGameWages(GameState& s) {
    for (WorkerType k : kWageOrder) s.wage[k] = info(k).newGameWage;
}

// Months 1 to 12 each fall into a season; any other value gives an empty view.
std::string_view seasonOf(int month) {
    switch (month) {
        case 11:
        case 12:
        case 1:
        case 2:
            return N_("Talvi");
        case 3:
        case 4:
            return N_("Kevät");
        case 5:
        case 6:
        case 7:
        case 8:
            return N_("Kesä");
        case 9:
        case 10:
            return N_("Syksy");
        default:
            return {};
    }
}

// For example "Kesä" gives "\Kuvat\Kesä.jpg"; an empty season gives "\Kuvat\.jpg".
std::string seasonPicture(std::string_view season) {
    return "\\Kuvat\\" + std::string(season) + ".jpg";
}

// Only the products that isStorageProduct accepts add to the sum; all other stock is left out.
std::int64_t storageStockSum(const GameState& s) {
    std::int64_t sum = 0;
    for (const auto& p : kProducts)
        if (isStorageProduct(p.product)) sum += s.stock[p.product];
    return sum;
}

// Once a list holds kHistoryItemsMax items, new ones are dropped; the older items are kept.
void appendHistory(HeldValues& held, History list, std::string item) {
    auto& items = held.history[list];
    if (items.size() < kHistoryItemsMax) items.push_back(std::move(item));
}

}  // namespace kontio
