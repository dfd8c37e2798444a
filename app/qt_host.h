// The game's windows speaking for the model: message boxes, the notice list,
// the event, report and cash windows, pictures, and the end of the program.
#pragma once

#include "app/game_screens.h"
#include "state/host.h"
#include "state/installation.h"
#include "state/screen_model.h"
#include "ui/main_window.h"
#include "ui/model_screen.h"

namespace kontio {

class Screen;
class AnimalsScreen;
class BuildingsScreen;
class ProductsScreen;
class LandScreen;
class BankScreen;
class SituationScreen;
class WorkforceScreen;
class StableScreen;
class StatisticsScreen;

// The screens the main window's buttons open.
struct ScreenSet {
    AnimalsScreen* animals = nullptr;
    BuildingsScreen* buildings = nullptr;
    ProductsScreen* products = nullptr;
    LandScreen* land = nullptr;
    BankScreen* bank = nullptr;
    SituationScreen* situation = nullptr;
    WorkforceScreen* workforce = nullptr;
    StableScreen* stable = nullptr;
    StatisticsScreen* statistics = nullptr;

    std::vector<Screen*> all() const;
    // The screen of a name ("Eläimet"), or null.
    Screen* named(const QString& name) const;
};

class StartScreen;
class EventWindow;
class ReportWindow;
class CashSignWindow;

struct Windows {
    StartScreen* start = nullptr;
    MainWindow* main = nullptr;
    EventWindow* event = nullptr;
    ReportWindow* report = nullptr;
    CashSignWindow* cashSign = nullptr;
    ScreenSet screens;
};

class QtHost final : public Host {
  public:
    QtHost(const Installation& install, const GameState& state)
        : install_(install), state_(state) {}
    void setWindows(const Windows& windows) { windows_ = windows; }
    // The windows' models: what the windows show is set there and copied into
    // the widgets after each handler.
    void setModels(GameScreens& models) { models_ = &models; }
    // The pictures the windows draw from, which a loaded picture joins at once.
    void setPictures(PictureCache& pictures) { pictures_ = &pictures; }

    void message(std::string_view text) override;
    using Host::askYesNo;
    bool askYesNo(std::string_view title, std::string_view text, Icon icon,
                  Preselected preselected) override;
    std::string askText(std::string_view prompt, std::string_view title,
                        std::string_view defaultText) override;
    void postNotice(std::string_view text) override;
    void setNoticesVisible(bool visible) override;
    void clearNotices() override;
    void selectLastNotice() override;
    void showEvent(std::string_view picture, std::string_view text) override;
    void setEventText(std::string_view text) override;
    void hideEvent() override;
    void showReport(std::string_view caption, const std::vector<std::string>& lines) override;
    bool reportShown() const override;
    void hideReport() override;
    PictureResult loadPicture(std::string_view slot, std::string_view picture) override;
    void setMainWindowEnabled(bool enabled) override;
    void refreshStatus() override;
    void showAnimalCounts() override;
    void refreshCashSign() override;
    void retire() override;
    void startEndingProgram() override;
    void endProgram() override;

  private:
    QWidget* activeWindow() const;

    const Installation& install_;
    const GameState& state_;
    Windows windows_;
    GameScreens* models_ = nullptr;
    PictureCache* pictures_ = nullptr;
};

}  // namespace kontio
