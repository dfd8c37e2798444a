// The top-ten window.
#include "career/topten_model.h"

#include "career/life_story.h"
#include "state/codec.h"
#include "state/game.h"
#include "state/translation.h"

namespace kontio {
namespace {

std::string damagedTableMessage(const StoredTopTen& stored, const std::string& copy) {
    const int lost = stored.lostEntries;
    if (stored.misshapen)
        return fill(N_("Top 10 -lista oli vioittunut: sen rivejä oli lisätty, kadonnut tai "
                       "siirtynyt, joten nimiä ei voitu yhdistää tuloksiin varmasti. Tilalle "
                       "aloitettiin uusi lista. Vioittunut lista säilytetään nimellä %1."),
                    {copy});
    const char* pattern =
        lost == 1 ? N_("Top 10 -lista oli vioittunut: %1 sija ei ollut luettavissa, ja sen tilalle "
                       "tuli uusi. Muut sijat säilyivät. Vioittunut lista säilytetään nimellä %2.")
                  : N_("Top 10 -lista oli vioittunut: %1 sijaa ei ollut luettavissa, ja niiden "
                       "tilalle tuli uusia. Muut sijat säilyivät. Vioittunut lista säilytetään "
                       "nimellä %2.");
    return fill(pattern, {intText(lost), copy});
}

}  // namespace

ToptenModel::ToptenModel(Game& game) : ScreenModel(game, N_("Topten")) {
    layer = Layer::Small;
    caption = kTopTenDesignCaption;
    for (int i = 0; i < kTopTenPlaces; ++i) {
        const std::string place = intText(i + 1);
        placeLabels[i] = &label("Label" + place, place);
        names[i] = &label("n" + place, "Testi").playersWords();
        values[i] = &label("p" + place, intText(100 - 10 * i));
    }
}

TopTenTable ToptenModel::shownTable() const {
    TopTenTable t;
    for (int i = 0; i < kTopTenPlaces; ++i) {
        t.names[i] = names[i]->text;
        t.values[i] = values[i]->text;
    }
    return t;
}

void ToptenModel::show(const TopTenTable& t) {
    for (int i = 0; i < kTopTenPlaces; ++i) {
        names[i]->text = t.names[i];
        values[i]->text = t.values[i];
    }
}

void ToptenModel::enterTopTen() {
    ScreenModel& situation = screens().at("Tilanne");
    situation.at("Tarina").visible = false;
    ensureLoaded();
    visible = true;
    situation.enabled = false;

    GameState& s = game.state;
    kind_ = topTenOf(s.gameMode);
    if (kind_) caption = kind_->caption;
    background = kTopTenPicture;
    // A mode that is empty (or that the game does not know) has no table:
    // the career is taken as a free one.
    if (!kind_) {
        game.host.message(kEmptyModeMessage);
        s.gameMode = std::string(modes::Vapaa);
        kind_ = topTenOf(modes::Vapaa);
    }

    StoredTopTen stored = loadTopTen(game.install, *kind_);
    condition_ = stored.condition;
    switch (condition_) {
        case TableCondition::Whole:
            break;
        case TableCondition::Missing:
            game.host.message(kTableRenewedMessage);
            break;
        case TableCondition::Unreadable:
            game.host.message(kTableUnreadableMessage);
            break;
        case TableCondition::Damaged:
            // Each damage keeps a copy of its own, under the first free name.
            game.host.message(damagedTableMessage(
                stored, utf8Of(damagedTableCopy(game.install, *kind_,
                                                nextDamagedTableCopy(game.install, *kind_))
                                   .filename())));
            break;
    }
    TopTenTable& table = stored.table;
    show(table);

    if (kind_->mode == modes::Miljoona && !millionGathered(s)) {
        p0.value = 0;
        game.host.message(kNoMillionMessage);
        return;
    }
    const double v = careerValue(s, *kind_);
    p0.value = findPlace(table, v, kind_->lowerIsBetter);
    if (p0.value == 0) {
        game.host.message(kNoPlaceMessage);
        return;
    }

    // Cancelling the entry gives an empty name; a character the table cannot
    // store becomes "?", as in saved games.
    n0.text =
        fromCp1252(toStorableCp1252(game.host.askText(kNamePrompt, kNameTitle, s.playerName)));
    p0.text = careerValueText(v, *kind_);
    Text1.text = n0.text;
    insertEntry(table, p0.value, Text1.text, p0.text);
    show(table);
}

void ToptenModel::closeTopTen() {
    const TopTenKind* kind = kind_ ? kind_ : topTenOf(game.state.gameMode);
    // A table the game could not read stays as it is; a damaged one is first
    // kept beside it, and stays too when that copy cannot be made.
    const bool write = kind && condition_ != TableCondition::Unreadable &&
                       (condition_ != TableCondition::Damaged ||
                        keepDamagedTable(game.install, *kind).has_value());
    if (kind && condition_ != TableCondition::Unreadable &&
        (!write || !writeTopTen(game.install, *kind, shownTable())))
        game.host.message(kTableNotWrittenMessage);
    game.host.startEndingProgram();
    game.host.endProgram();
}

}  // namespace kontio
