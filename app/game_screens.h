// Every window of the game as the player sees it, without Qt: the Qt windows
// copy these into their widgets and the headless player drives them by name.
#pragma once

#include "assets/animals_model.h"
#include "assets/buildings_model.h"
#include "assets/stable_model.h"
#include "assets/workforce_model.h"
#include "bank/bank_model.h"
#include "career/situation_model.h"
#include "career/topten_model.h"
#include "charts/statistics_model.h"
#include "land/land_model.h"
#include "sim/windows_model.h"
#include "state/game.h"
#include "state/screen_model.h"
#include "state/start_model.h"
#include "trade/products_model.h"

namespace kontio {

class GameScreens {
  public:
    explicit GameScreens(Game& game);
    GameScreens(const GameScreens&) = delete;
    GameScreens& operator=(const GameScreens&) = delete;

    StartModel start;
    MainWindowModel main;
    ReportModel report;
    EventModel event;
    CashSignModel cashSign;
    BankModel bank;
    LandModel land;
    StableModel stable;
    BuildingsModel buildings;
    AnimalsModel animals;
    WorkforceModel workforce;
    SituationModel situation;
    ProductsModel products;
    ToptenModel topten;
    StatisticsModel statistics;

    // All of them by name.
    ScreenModels all;
};

}  // namespace kontio
