// The game's windows speaking for the model: message boxes, the notice list,
// the event, report and cash windows, pictures, and the end of the program.
#pragma once

#include "sim/main_window.h"
#include "state/host.h"
#include "state/installation.h"
#include "state/screen_model.h"

namespace kontio {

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
    // The windows' models, which keep the names of the pictures loaded into them.
    void setModels(const ScreenModels& models) { models_ = &models; }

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
    const ScreenModels* models_ = nullptr;
};

}  // namespace kontio
