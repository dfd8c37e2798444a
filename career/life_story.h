// The life story that retiring prints: when the career began and ended, its
// goal and the verdict on it, what the farm owned, and a closing judgement.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/game_state.h"
#include "state/translation.h"

namespace kontio {

inline constexpr std::string_view kRetireTitle = N_("Siirry eläkkeelle");
inline constexpr std::string_view kRetireQuestion =
    N_("Oletko varma että haluat siirtyä eläkkeelle?");

// The verdict on a million career that ended before the million was gathered.
inline constexpr std::string_view kMillionMissedVerdict = N_("et ehtinyt kerätä miljoonaa.");

// Whether the net worth, cash and deposits less the loan, has passed one
// million: what ends a million career by itself, and what that career needs
// to be judged and ranked as a million gathered.
bool millionGathered(const GameState& s);

// The goal of a game mode; empty for a mode the game does not know.
std::string_view careerGoal(std::string_view gameMode);
// The verdict on the goal, by the score (or, for the million, the year reached).
std::string_view goalVerdict(std::string_view gameMode, float score, int year);
// The word for the money left.
std::string_view moneyWord(float netWorth);
// The money left as the story tells it: the cash, less the loan, plus the
// deposits, kept at the float's width after each step. The situation
// screen's summary adds the deposits before it takes the loan off, and the
// two may differ in the last digit of a large sum.
float storyNetWorth(const GameState& s);

// The lines on what the farm owned; empty when a count gets no line.
std::string animalsLine(std::int64_t animals);
std::string buildingsLine(int buildings);
std::string landLine(int hectares);
std::string workersLine(std::int64_t workers);
// The closing judgement on the score.
std::string_view closingJudgement(float score);

// The whole story, line by line, for the farm as it stands and the score as
// the situation screen last worked it out.
std::vector<std::string> lifeStory(const GameState& s);

}  // namespace kontio
