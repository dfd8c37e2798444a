// The workforce window as the player sees it: the list of help (or of
// machines), the summaries of the whole workforce, and the detail panel with
// the chosen kind's picture, description, count, wage bar and overtime.
#pragma once

#include "assets/workforce.h"
#include "state/screen_model.h"
#include "state/translation.h"

namespace kontio {

class WorkforceModel final : public ScreenModel {
  public:
    explicit WorkforceModel(Game& game);

    // The wage bar's steps.
    static constexpr int kBarSmallStep = 10;
    static constexpr int kBarLargeStep = 100;

    // The picture the opening puts behind the detail panel.
    static constexpr std::string_view kPanelPicture = "\\Kuvat\\Ohrapelto2.jpg";

    // The three summaries of the whole workforce.
    void Lasketyolaiset();
    void Stressilasku();
    void Motilasku();

    Control& Label3 = label("Label3", N_("Työvoima"));
    Control& ots = picture("ots");
    Control& Picture1 = picture("Picture1");
    Control& Lista = list("Lista").changed([this] { choose(); }).titled(N_("Työvoiman valinta"));
    Control& Command2 = button("Command2", N_("Työvoima"), [this] { showKinds(); });
    Control& Command4 = button("Command4", N_("Koneistus"), [this] { showMachines(); });
    Control& Command1 = button("Command1", N_("Sulje"), [this] { close(); }).answersEscape();
    Control& Label10 = label("Label10", N_("Työntekijöitä kaikkiaan :                työläistä"));
    Control& Tyolaisia = label("Työläisiä", "0");
    Control& Label9 = label("Label9", N_("Työntekijöiden keskiarvo stressistä :"));
    Control& Stres = label("Stres", N_("Normaali"));
    Control& Label8 = label("Label8", N_("Työntekijöiden keskiarvo työmotivaatiosta :"));
    Control& Moti = label("Moti", N_("Normaali"));
    Control& Label7 =
        label("Label7", N_("Palkat yhteensä :                              / Kuukausi"));
    Control& yhtpalk = label("yhtpalk", "0");
    Control& akkuna = picture("akkuna").hiddenByEscape([this] {
        // Hidden as opening the window hides it; the list's choice goes too, so
        // the same kind can be chosen again.
        akkuna.visible = false;
        Lista.selected = -1;
    });
    Control& otsikko = picture("otsikko").in("akkuna");
    Control& tyo = label("työ", N_("Työntekijä")).in("akkuna");
    Control& Kuva = picture("Kuva").in("akkuna");
    Control& info = textBox("info", "").gamesWords().in("akkuna").titled(N_("Kuvaus"));
    Control& Label1 = label("Label1", N_("Työntekijöitä")).in("akkuna");
    Control& tyomies = label("työmies", "0").in("akkuna");
    Control& Label2 = label("Label2", N_("Peruspalkka/kk")).in("akkuna");
    Control& palkka = label("palkka", "0").in("akkuna");
    Control& Label4 =
        label("Label4", N_("Maksettava palkka kyseisille työntekijöille")).in("akkuna");
    Control& palk = label("palk", "0").in("akkuna");
    Control& Label6 = label("Label6", N_("/   Kuukausi")).in("akkuna");
    Control& mittari = scrollBar("mittari", -kWageBarReach, kWageBarReach, 0)
                           .in("akkuna")
                           .changed([this] { wageBarMoved(); })
                           .titled(N_("Palkka"));
    Control& Label5 = label("Label5", N_("Tehdäänkö ylitöitä?")).in("akkuna");
    Control& YliTyo = label("YliTyö", N_("Ei")).in("akkuna");
    Control& Command7 = button("Command7", N_("Kyllä"), [this] { overtimeChosen(true); })
                            .in("akkuna")
                            .titled(N_("Ylitöitä tehdään"));
    Control& Command6 = button("Command6", N_("Ei"), [this] { overtimeChosen(false); })
                            .in("akkuna")
                            .titled(N_("Ylitöitä ei tehdä"));
    Control& Command3 = button("Command3", N_("Ota töihin"), [this] { hire(); }).in("akkuna");
    Control& Command5 = button("Command5", N_("Erota"), [this] { dismiss(); }).in("akkuna");

  protected:
    void load() override;
    void prepare() override;

  private:
    void showKinds();
    void showMachines();
    void choose();
    void chooseKind(const HelpKind& kind);
    void chooseMachine();
    void wageBarMoved();
    void overtimeChosen(bool on);
    void hire();
    void dismiss();

    // The kind named by the panel's title; nullptr for a machine.
    const HelpKind* chosen() const;
    // The counts, wages, bar, overtime and hire buttons, which a machine lacks.
    void showWorkerControls(bool shown);
    // Moves the wage bar as the program does: its change handler runs only
    // when the value changes.
    void moveBar(int value);
    // The wage bill into yhtpalk, then the three summaries.
    void refreshWorkforce();
};

}  // namespace kontio
