// The animals window as the player sees it: the six pictures with their counts,
// and the detail panel that buys, sells and slaughters the chosen kind.
#pragma once

#include "assets/animals.h"
#include "state/screen_model.h"
#include "state/translation.h"

namespace kontio {

class AnimalsModel final : public ScreenModel {
  public:
    explicit AnimalsModel(Game& game);

    // The kind whose name the panel title holds; null before any is chosen.
    const AnimalKind* chosenKind() const;
    // Writes all six counts into their labels.
    void showCounts();

    // The title over the window, and the strip behind it.
    Control& aihe = label("aihe", N_(" Eläimet :"));
    Control& ots0 = picture("ots(0)");

    // One picture per kind, in a column; a click chooses the kind.
    Control& Image1 = image(kAnimalKinds[0]);
    Control& Image2 = image(kAnimalKinds[1]);
    Control& Image3 = image(kAnimalKinds[2]);
    Control& Image4 = image(kAnimalKinds[3]);
    Control& Image5 = image(kAnimalKinds[4]);
    Control& Image6 = image(kAnimalKinds[5]);
    Control& lehmaz = label("lehmäz", "0");
    Control& lammasz = label("lammasz", "0");
    Control& sikaz = label("sikaz", "0");
    Control& kanaz = label("kanaz", "0");
    Control& kettuz = label("kettuz", "0");
    Control& hevonenz = label("hevonenz", "0");

    Control& Command1 = button("Command1", N_("Takaisin"), [this] { back(); }).answersEscape();

    // The detail panel, hidden until a kind is chosen.
    Control& akkuna = picture("akkuna").hidden().hiddenByEscape([this] { hidePanel(); });
    Control& ots1 = picture("ots(1)").in("akkuna");
    Control& Otsikko = label("Otsikko", N_("Eläin")).in("akkuna");
    Control& Elukka = picture("Elukka").in("akkuna");
    Control& info = textBox("info", std::string(kAnimalKinds[5].description))
                        .gamesWords()
                        .in("akkuna")
                        .titled(N_("Kuvaus"));
    Control& Label2 = label("Label2", N_("Ostohinta :")).in("akkuna");
    Control& ostohinta = label("ostohinta", "0").in("akkuna");
    Control& Label4 = label("Label4", N_("Myyntihinta :")).in("akkuna");
    Control& myyntihinta = label("myyntihinta", "0").in("akkuna");
    Control& Label5 = label("Label5", N_("Lihaa/Eläin:")).in("akkuna");
    Control& lihaa = label("lihaa", "0").in("akkuna");
    Control& Command4 = button("Command4", N_("Osta"), [this] { buy(); }).in("akkuna");
    Control& Command3 = button("Command3", N_("Myy"), [this] { sell(); }).in("akkuna");
    Control& Command2 = button("Command2", N_("Teurasta"), [this] { slaughter(); }).in("akkuna");

  protected:
    void load() override;
    void prepare() override;
    // The mouse over the bare window: the title loses the kind's name.
    void windowHovered() override;

  private:
    Control& image(const AnimalKind& kind);
    Control& countLabel(const AnimalKind& kind);
    void showCount(const AnimalKind& kind);

    void choose(const AnimalKind& kind);
    // Hides the panel as opening the window does.
    void hidePanel();
    void buy();
    void sell();
    void slaughter();
    void back();
};

}  // namespace kontio
