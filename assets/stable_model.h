// The horse stable screen as the player sees it: the month's riding lessons
// and their income, and the price panel with the lesson-price bar.
#pragma once

#include <string_view>

#include "state/screen_model.h"
#include "state/translation.h"

namespace kontio {

// The price panel's two pictures: the stable master and a horse.
inline constexpr std::string_view kStableMasterPicture = "\\Kuvat\\ihmiset\\Tallimestari.jpg";
inline constexpr std::string_view kHorsePicture = "\\Kuvat\\Eläimet\\Hevonen.jpg";

class StableModel final : public ScreenModel {
  public:
    explicit StableModel(Game& game);

    // This month's income while the stable stands, and the lessons and the
    // price position as the game holds them.
    void refreshLabels() override;

    Control& Label1 = label("Label1", N_("Ratsastustunnit :"));
    Control& Ratsastus = list("Ratsastus").titled(N_("Ratsastustuntien luettelo"));
    Control& Label2 = label("Label2", N_("Tämän kuun tuotto :"));
    Control& tunnitz = label("tunnitz", "0");
    // The button opens the price list and closes it again, with Escape too.
    Control& Command3 = button("Command3", N_("Määritä hinnasto"), [this] {
                            togglePriceList();
                        }).answersEscape("Hinnasto");
    Control& Hinnasto = picture("Hinnasto").hidden();
    Control& Label3 = label("Label3", N_("Ratsastus tunnin hinta :")).in("Hinnasto");
    Control& kuva1 = picture("kuva1").in("Hinnasto");
    Control& kuva2 = picture("kuva2").in("Hinnasto");
    Control& Label4 = label("Label4", N_("Ratsastus tunti maksaa :")).in("Hinnasto");
    Control& summa = label("summa", "60").in("Hinnasto");
    Control& rulla = scrollBar("rulla", 0, 4, 2)
                         .in("Hinnasto")
                         .changed([this] { priceChanged(); })
                         .titled(N_("Tuntihinta"));
    // The trotting races are not part of the game: the button stays disabled.
    Control& Command2 = button("Command2", N_("Osallistu raveihin")).disabled();
    Control& Command1 = button("Command1", N_("Sulje"), [this] { close(); }).answersEscape();

  protected:
    // Opening hides the price panel and gives it a fresh background.
    void prepare() override;

  private:
    void togglePriceList();
    void priceChanged();
};

}  // namespace kontio
