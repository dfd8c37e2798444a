// The windows' random pictures.
#include "state/window_pictures.h"

namespace kontio {

std::string randomBackground(Game& game) {
    // Shifted by one so the drawn number names Valotausta1 to Valotausta5, as the header lists.
    const int r = game.rndInt(5) + 1;
    return "\\Kuvat\\Valotausta" + std::to_string(r) + ".jpg";
}

std::string randomTitleStrip(Game& game) {
    // Likewise names otsikko1 to otsikko3.
    const int n = game.rndInt(3) + 1;
    return "\\kuvat\\otsikko" + std::to_string(n) + ".jpg";
}

}  // namespace kontio
