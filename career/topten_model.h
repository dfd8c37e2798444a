// The top-ten window: the table of the career's game mode, the new entry's
// place and name, and its "Sulje" that writes the table and ends the game.
#pragma once

#include <array>
#include <string>

#include "career/top_ten.h"
#include "state/screen_model.h"
#include "state/translation.h"

namespace kontio {

class ToptenModel final : public ScreenModel {
  public:
    explicit ToptenModel(Game& game);

    // Place numbers, names and values of places 1 to 10.
    std::array<Control*, kTopTenPlaces> placeLabels{}, names{}, values{};
    // The new entry: its name, its value (and its place), and a copy of the
    // name for the insertion.
    Control& n0 = textBox("n0", "Testi").hidden();
    Control& p0 = textBox("p0", "50").hidden();
    Control& Text1 = textBox("Text1", "Text1").hidden();
    Control& Command1 = button("Command1", N_("Sulje"), [this] { closeTopTen(); }).answersEscape();

    // The place the new entry takes (held by p0), 1 to 10; 0 when it took none.
    int newPlace() const { return p0.value; }

    // The life story closed: the table of the mode shows and the career enters it.
    void enterTopTen();
    // Writes the table as it shows, starts the ending program and ends the game.
    void closeTopTen();

    // The table as the window shows it.
    TopTenTable shownTable() const;

  private:
    void show(const TopTenTable& table);

    const TopTenKind* kind_ = nullptr;
    // What the table's file held when it was read: a table that could not be
    // read is never written over, a damaged one is kept beside the new one.
    TableCondition condition_ = TableCondition::Whole;
};

}  // namespace kontio
