// The workforce window: choosing a kind of help or a machine, the wage bar,
// the overtime buttons, hiring and dismissing, and the workforce summaries.
#include "assets/workforce_model.h"

#include "state/translation.h"

#include "state/shared.h"

namespace kontio {

namespace {

inline constexpr std::string_view kNotSettable = N_("Ei voida määrittää");
inline constexpr std::string_view kMachineInfo = N_("Konetta ei voi hankkia tilallesi.");

// A number shown in a label; 0 when the label holds none.
double shownNumber(const Control& c) {
    return parseNumber(c.text).value_or(0);
}

}  // namespace

WorkforceModel::WorkforceModel(Game& game) : ScreenModel(game, "Työvoima") {}

void WorkforceModel::load() {
    // One of the three title strips, behind the screen's title and the panel's.
    const std::string strip = "\\kuvat\\otsikko" + intText(game.rndInt(3) + 1) + ".jpg";
    otsikko.picture = strip;
    ots.picture = strip;
}

void WorkforceModel::prepare() {
    akkuna.visible = false;
    akkuna.picture = std::string(kPanelPicture);
    showKinds();
    // A mend of a stale display: the wage bill is shown as it stands now, also
    // right after a game was continued or opened, when nothing on this screen
    // has worked it out yet.
    computeTotalWages(game);
    yhtpalk.text = intText(game.state.totalWages);
    Lasketyolaiset();
    Motilasku();
    Stressilasku();
}

void WorkforceModel::showKinds() {
    akkuna.visible = false;
    Lista.items.clear();
    for (const HelpKind& k : kHelpKinds) Lista.items.emplace_back(k.name);
    Lista.selected = -1;
}

void WorkforceModel::showMachines() {
    akkuna.visible = false;
    Lista.items.assign(kMachines.begin(), kMachines.end());
    Lista.selected = -1;
    Kuva.picture.clear();
}

const HelpKind* WorkforceModel::chosen() const {
    return helpKindNamed(tyo.text);
}

void WorkforceModel::choose() {
    if (Lista.selected < 0 || Lista.selected >= static_cast<int>(Lista.items.size())) return;
    Command7.enabled = true;
    Command6.enabled = true;
    mittari.enabled = true;
    tyo.text = Lista.items[static_cast<std::size_t>(Lista.selected)];
    akkuna.visible = true;
    if (const HelpKind* kind = helpKindNamed(tyo.text))
        chooseKind(*kind);
    else
        chooseMachine();
}

void WorkforceModel::chooseKind(const HelpKind& kind) {
    const GameState& s = game.state;
    showWorkerControls(true);
    Kuva.picture = std::string(kind.picture);
    palkka.text = intText(kind.baseWage);
    info.text = std::string(kind.description);
    tyomies.text = intText(s.workerCount[kind.type]);

    const std::int32_t wage = s.wage[kind.type];
    if (kind.wageSettable) {
        palk.text = intText(wage);
        const int bar = wageBarValue(kind, wage);
        if (bar == std::int64_t{wage} - kind.baseWage)
            moveBar(bar);  // its handler writes the same wage back
        else
            mittari.value = bar;  // a negotiated wage past the bar's end stays as it is
    } else {
        // The fixed wage is shown; a bar that was not at 0 moves there and its
        // handler shows the base wage instead.
        palk.text = intText(wage);
        moveBar(0);
        mittari.enabled = false;
    }

    if (kind.overtimeSettable) {
        YliTyo.text = s.overtime[kind.type] == kTrue ? "Kyllä" : "Ei";
    } else {
        YliTyo.text = kNotSettable;
        Command7.enabled = false;
        Command6.enabled = false;
    }
}

void WorkforceModel::chooseMachine() {
    // A machine can be neither hired nor paid: the panel shows only its name.
    showWorkerControls(false);
    Kuva.picture.clear();
    info.text = std::string(kMachineInfo);
}

void WorkforceModel::showWorkerControls(bool shown) {
    for (Control* c : {&Label1, &tyomies, &Label2, &palkka, &Label4, &palk, &Label6, &mittari,
                       &Label5, &YliTyo, &Command7, &Command6, &Command3, &Command5})
        c->visible = shown;
}

void WorkforceModel::moveBar(int value) {
    if (mittari.value != value) setValue(mittari, value);
}

void WorkforceModel::wageBarMoved() {
    const HelpKind* kind = chosen();
    if (!kind) return;
    const std::int64_t wage = static_cast<std::int64_t>(Int(shownNumber(palkka))) + mittari.value;
    if (kind->wageSettable && !setWage(game, kind->type, wage)) {
        // Refused: the bar goes back to the wage that stands.
        mittari.value = wageBarValue(*kind, game.state.wage[kind->type]);
        return;
    }
    palk.text = intText(wage);
    computeTotalWages(game);
    yhtpalk.text = intText(game.state.totalWages);
    Motilasku();
}

void WorkforceModel::overtimeChosen(bool on) {
    const HelpKind* kind = chosen();
    if (!kind) return;
    setOvertime(game, kind->type, on);
    YliTyo.text = on ? "Kyllä" : "Ei";
    Stressilasku();
}

void WorkforceModel::hire() {
    const HelpKind* kind = chosen();
    if (!kind || !hireWorker(game, kind->type)) return;
    tyomies.text = intText(game.state.workerCount[kind->type]);
    refreshWorkforce();
}

void WorkforceModel::dismiss() {
    const HelpKind* kind = chosen();
    if (!kind) return;
    if (dismissWorker(game, kind->type)) tyomies.text = intText(game.state.workerCount[kind->type]);
    // A mend of a stale display: the wage bill and the summaries follow a
    // dismissal as they follow a hire.
    refreshWorkforce();
}

void WorkforceModel::refreshWorkforce() {
    computeTotalWages(game);
    yhtpalk.text = intText(game.state.totalWages);
    Lasketyolaiset();
    Stressilasku();
    Motilasku();
}

void WorkforceModel::Lasketyolaiset() {
    Tyolaisia.text = intText(workerTotal(game.state));
}

// Both verdicts take the size of the workforce from the total shown.
void WorkforceModel::Stressilasku() {
    Stres.text = stressVerdict(game.state, static_cast<std::int64_t>(shownNumber(Tyolaisia)));
}

void WorkforceModel::Motilasku() {
    Moti.text = motivationVerdict(game, static_cast<std::int64_t>(shownNumber(Tyolaisia)));
}

}  // namespace kontio
