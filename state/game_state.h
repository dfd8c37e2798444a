// The one record of the game, and the values the screens keep for the game.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "state/numerics.h"
#include "state/tables.h"

namespace kontio {

struct Animals {
    I32 cows, pigs, sheep, hens, foxes, horses;

    I32& operator[](AnimalType a);
    const I32& operator[](AnimalType a) const;
    // cows + pigs + sheep + hens + foxes + horses, without a 32-bit limit
    std::int64_t total() const;
};

struct Buildings {
    U8 sawmill, greenhouse, dairy, mill;
    U8 sewingShop, bakery, slaughterhouse, feedPlant, stable;
};

// Every field at its width. At program start all are 0, empty or false; a new
// game sets the starting values.
struct GameState {
    F32 score;
    std::string playerName;
    F32 cash;
    std::string gameMode;
    I32 faultCount;
    F32 loanBalance;
    F32 depositBalance;
    U8 repaymentDelay;
    I32 monthTurnover;
    I32 totalWages;
    I32 overtimePay;
    U8 day;
    U8 month;
    I16 year;
    std::string seasonName;
    Flag isWeekend = kFalse;
    Animals animals;
    EnumArray<Product, I32, kProductCount> stock{};
    EnumArray<Product, I16, kProductCount> priceDrift{};
    EnumArray<WorkerType, I32, kWorkerTypeCount> workerCount{};
    EnumArray<WorkerType, I32, kWorkerTypeCount> wage{};
    EnumArray<WorkerType, Flag, kWorkerTypeCount> overtime{};
    I16 barnCapacity;
    I16 siloCapacity;
    I16 storageCapacity;
    Buildings buildings;
    I16 fieldHectares;
    I16 forestHectares;
    I16 wastelandHectares;
    I16 forestStandPercent;
    EnumArray<Product, I32, kProductCount> basePrice{};
    // Indexed by kind; Nahkuri has no standard wage and its entry stays 0.
    EnumArray<WorkerType, I32, kWorkerTypeCount> standardWage{};
    EnumArray<WorkerType, I16, kWorkerTypeCount> motivation{};
    I32 ridingIncome;
    I16 ridingLessonPrice;
};

// Writes the base-price table into basePrice.
void setBasePrices(GameState& s);
// Writes the standard-wage table into standardWage (13 kinds, not Nahkuri).
void setStandardWages(GameState& s);
// Sets every kind's wage but Nahkuri's to its new-game wage, in wage order.
void setNewGameWages(GameState& s);

// "Talvi", "Kevät", "Kesä" or "Syksy" for a month 1 to 12; empty otherwise.
std::string_view seasonOf(int month);
// The main window's picture for a season name ("\Kuvat\Kesä.jpg").
std::string seasonPicture(std::string_view season);

// Sum of the stock of the 13 storage products, without a 32-bit limit.
std::int64_t storageStockSum(const GameState& s);

// The monthly history series of the statistics screen, in their saved order.
enum class History : std::uint8_t { LV, Netto, Rahatila, YHTPalkat, Elaimia, Rakennuksia };
inline constexpr std::size_t kHistoryCount = 6;
inline constexpr std::array<std::string_view, kHistoryCount> kHistoryNames{
    "LV", "Netto", "Rahatila", "YHTPalkat", "Eläimiä", "Rakennuksia"};

// The most months a history list holds: thousands of years. A month past it
// adds nothing to the list, so every list a game fills in play is one that a
// reopened save holds whole (the allowance of saved_game.h is checked against
// these).
inline constexpr std::size_t kHistoryItemsMax = 50000;
// The longest text an item of a history list has in play: a 32-bit float in
// fixed notation with its sign, or a 64-bit whole number.
inline constexpr std::size_t kHistoryItemMaxChars = 48;

// Values that belong to the game but that the screens show in their controls.
// The controls mirror this record; saving and the day read it.
struct HeldValues {
    // Automatic-trade boxes of the products screen, one per good (Rehu's box buys feed).
    EnumArray<Product, bool, kProductCount> autoTrade{};
    // Automatic trade interval: 0 "joka kuukausi", 1 "joka viikko".
    std::int16_t tradeInterval = 1;
    // Position 0 to 4 of the horse stable's price bar.
    std::int16_t lessonPricePosition = 2;
    // The six history lists, one text item per month.
    EnumArray<History, std::vector<std::string>, kHistoryCount> history{};
    // Automatic forest planting on the land screen.
    bool plantForest = false;
    // The month's riding lessons in the horse stable.
    std::vector<std::string> lessons;
};

// Appends a month's item to a history list, unless the list is full
// (kHistoryItemsMax).
void appendHistory(HeldValues& held, History list, std::string item);

// Lesson prices by the stable's price bar position.
inline constexpr std::array<std::int16_t, 5> kLessonPrices{20, 40, 60, 80, 100};

}  // namespace kontio
