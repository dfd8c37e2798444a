// The workforce window as the player sees it: the list of help (or of
// machines), the summaries of the whole workforce, and the detail panel with
// the chosen kind's picture, description, count, wage bar and overtime.
#pragma once

#include "assets/workforce.h"
#include "state/screen_model.h"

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
    void Lasketyöläiset();
    void Stressilasku();
    void Motilasku();

    // clang-format off
    Control& Label3 = label("Label3", "Työvoima");
    Control& ots = picture("ots");
    Control& Picture1 = picture("Picture1");
    Control& Lista = list("Lista", [this] { choose(); });
    Control& Command2 = button("Command2", "Työvoima", [this] { showKinds(); });
    Control& Command4 = button("Command4", "Koneistus", [this] { showMachines(); });
    Control& Command1 = button("Command1", "Sulje", [this] { close(); });
    Control& Label10 = label("Label10", "Työntekijöitä kaikkiaan :                työläistä");
    Control& Työläisiä = label("Työläisiä", "0");
    Control& Label9 = label("Label9", "Työntekijöiden keskiarvo stressistä :");
    Control& Stres = label("Stres", "Normaali");
    Control& Label8 = label("Label8", "Työntekijöiden keskiarvo työmotivaatiosta :");
    Control& Moti = label("Moti", "Normaali");
    Control& Label7 = label("Label7", "Palkat yhteensä :                              / Kuukausi");
    Control& yhtpalk = label("yhtpalk", "0");
    Control& akkuna = picture("akkuna");
    Control& otsikko = inPanel(picture("otsikko"));
    Control& työ = inPanel(label("työ", "Työntekijä"));
    Control& Kuva = inPanel(picture("Kuva"));
    Control& info = inPanel(textBox("info"));
    Control& Label1 = inPanel(label("Label1", "Työntekijöitä"));
    Control& työmies = inPanel(label("työmies", "0"));
    Control& Label2 = inPanel(label("Label2", "Peruspalkka/kk"));
    Control& palkka = inPanel(label("palkka", "0"));
    Control& Label4 = inPanel(label("Label4", "Maksettava palkka kyseisille työntekijöille"));
    Control& palk = inPanel(label("palk", "0"));
    Control& Label6 = inPanel(label("Label6", "/   Kuukausi"));
    Control& mittari = inPanel(wageBar("mittari"));
    Control& Label5 = inPanel(label("Label5", "Tehdäänkö ylitöitä?"));
    Control& YliTyö = inPanel(label("YliTyö", "Ei"));
    Control& Command7 = inPanel(button("Command7", "Kyllä", [this] { overtimeChosen(true); }));
    Control& Command6 = inPanel(button("Command6", "Ei", [this] { overtimeChosen(false); }));
    Control& Command3 = inPanel(button("Command3", "Ota töihin", [this] { hire(); }));
    Control& Command5 = inPanel(button("Command5", "Erota", [this] { dismiss(); }));
    // clang-format on

  protected:
    void load() override;
    void prepare() override;

  private:
    // Builders of the window's controls, in the order they are declared.
    Control& picture(std::string name);
    Control& list(std::string name, std::function<void()> onChoose);
    Control& textBox(std::string name);
    Control& wageBar(std::string name);
    // Puts a control into the detail panel.
    static Control& inPanel(Control& c);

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
