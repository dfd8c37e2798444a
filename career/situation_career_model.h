// The situation screen's career side: the summary of the farm's worth printed
// when the screen opens, retiring with "Jää eläkkeelle", and the life story
// panel whose "Sulje" leads to the top-ten table. The screen's open/save panel
// and its own "Sulje" build on this (career/situation_model.h).
#pragma once

#include "state/screen_model.h"
#include "state/translation.h"

namespace kontio {

class SituationCareerModel : public ScreenModel {
  public:
    explicit SituationCareerModel(Game& game);

    // The lines printed on the window itself (the summary), from the top.
    Control& Lines = list("Lines").titled(N_("Tilannekatsaus"));
    Control& Command4 = button("Command4", N_("Jää eläkkeelle"), [this] { LoppuJuttu(); });
    // The story panel, and the lines printed on it.
    Control& Tarina = picture("Tarina").hidden();
    Control& TarinaLines = list("TarinaLines").in("Tarina").titled(N_("Elämäntarina"));
    Control& Command7 = button("Command7", N_("Sulje"), [this] { closeStory(); })
                            .in("Tarina")
                            .answersEscape()
                            .titled(N_("Sulje elämäntarina"));

    // The main window's "Tilanne": shows the screen, then prints the summary
    // and works out the score.
    void showStatus();
    // "Jää eläkkeelle": asks first, then prints the life story. Once the
    // story shows, a second press does nothing.
    void LoppuJuttu();
    // The million reached: the screen shows without its summary, the score is
    // worked out for the story to judge, and the player retires.
    void retireFromGoal();

    // Whether the life story shows; the screen's other buttons then do nothing.
    bool storyShown() const { return Tarina.visible; }

  protected:
    void prepare() override { showStatus(); }
    // The story's "Sulje": on to the top-ten table.
    void closeStory();

  private:
    // The summary gives way to the life story.
    void printStory();
};

}  // namespace kontio
