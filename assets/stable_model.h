// The horse stable screen as the player sees it: the month's riding lessons
// and their income, and the price panel with the lesson-price bar.
#pragma once

#include <string_view>

#include "state/screen_model.h"

namespace kontio {

// The price panel's two pictures: the stable master and a horse.
inline constexpr std::string_view kStableMasterPicture = "\\Kuvat\\ihmiset\\Tallimestari.jpg";
inline constexpr std::string_view kHorsePicture = "\\Kuvat\\Eläimet\\Hevonen.jpg";

class StableModel final : public ScreenModel {
  public:
    explicit StableModel(Game& game);

    Control& Label1 = label("Label1", "Ratsastustunnit :");
    Control& Ratsastus = add({.name = "Ratsastus", .kind = ControlKind::List});
    Control& Label2 = label("Label2", "Tämän kuun tuotto :");
    Control& tunnitz = label("tunnitz", "0");
    Control& Command3 = button("Command3", "Määritä hinnasto", [this] { togglePriceList(); });
    Control& Hinnasto = add({.name = "Hinnasto", .kind = ControlKind::Picture, .visible = false});
    Control& Label3 = add({.name = "Label3",
                           .kind = ControlKind::Label,
                           .text = "Ratsastus tunnin hinta :",
                           .panel = "Hinnasto"});
    Control& kuva1 = add({.name = "kuva1", .kind = ControlKind::Picture, .panel = "Hinnasto"});
    Control& kuva2 = add({.name = "kuva2", .kind = ControlKind::Picture, .panel = "Hinnasto"});
    Control& Label4 = add({.name = "Label4",
                           .kind = ControlKind::Label,
                           .text = "Ratsastus tunti maksaa :",
                           .panel = "Hinnasto"});
    Control& summa =
        add({.name = "summa", .kind = ControlKind::Label, .text = "60", .panel = "Hinnasto"});
    Control& rulla = add({.name = "rulla",
                          .kind = ControlKind::ScrollBar,
                          .value = 2,
                          .min = 0,
                          .max = 4,
                          .panel = "Hinnasto",
                          .onChange = [this] { priceChanged(); }});
    // The trotting races are not part of the game: the button stays disabled.
    Control& Command2 = add({.name = "Command2",
                             .kind = ControlKind::Button,
                             .text = "Osallistu raveihin",
                             .enabled = false});
    Control& Command1 = button("Command1", "Sulje", [this] { close(); });

    // This month's income while the stable stands, and the lessons and the
    // price position as the game holds them.
    void refreshLabels() override;

  protected:
    // Opening hides the price panel and gives it a fresh background.
    void prepare() override;

  private:
    void togglePriceList();
    void priceChanged();
};

}  // namespace kontio
