// The headless player's port to the game: it records everything the player is
// shown, in order, and answers questions and text prompts from queues. The
// page in a browser records the same way and asks the player where no answer
// is queued.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "state/game_state.h"
#include "state/host.h"
#include "state/installation.h"

namespace kontio {
class GameScreens;
}

namespace kontio::headless {

// Objects keep their keys in the order they were written, so every output
// line reads in the same order.
using Json = nlohmann::ordered_json;

// Thrown when the game ends the program; the player prints its line and stops.
struct ProgramEnded {};

class RecordingHost : public Host {
  public:
    // Pictures are found under the installation folder.
    explicit RecordingHost(Installation install) : install_(std::move(install)) {}
    // The record whose cash the cash sign shows.
    void watch(const GameState& state) { state_ = &state; }
    // The windows whose models show what this host shows: the notice list,
    // the report, event and cash windows, and the pictures loaded.
    void mirrorInto(GameScreens& screens) { screens_ = &screens; }

    // The file the player is shown for a picture of the game ("\Kuvat\Tuotteet\Rehu.jpg")
    // where his language has a version of its own, as a path under the
    // installation ("Kuvat/en/Tuotteet/Rehu.jpg"); empty where the picture
    // itself is shown.
    virtual std::string pictureInLanguage(std::string_view picture) const;

    // Answers for Yes/No questions and for text prompts, used in order. An
    // empty queue answers Yes, or the prompt's default text.
    void queueAnswer(bool yes) { answers_.push_back(yes); }
    void queueText(std::string text) { texts_.push_back(std::move(text)); }
    std::size_t pendingAnswers() const { return answers_.size(); }
    std::size_t pendingTexts() const { return texts_.size(); }

    // What the player was shown since the last call, oldest first.
    Json takeShown();

    // Whether the report window was opened since the last call.
    bool takeReportOpened();
    // The player presses "Sulje raportti".
    void noteReportClosed();
    // A loader's progress step or text, as the start screen's bar shows it.
    void noteLoading(int barTwips, std::string_view text);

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
    bool reportShown() const override { return reportVisible_; }
    void hideReport() override;

    PictureResult loadPicture(std::string_view slot, std::string_view picture) override;

    void setMainWindowEnabled(bool enabled) override;
    void refreshStatus() override;
    void showAnimalCounts() override;
    void refreshCashSign() override;

    void retire() override;
    void startEndingProgram() override;
    [[noreturn]] void endProgram() override;

  protected:
    // How the player meets a message box and answers a question or a text
    // prompt, with the texts in the player's language. Here nobody waits: an
    // answer comes from its queue, or is Yes or the prompt's default when the
    // queue is empty (then `byDefault` is set).
    virtual void acknowledge(std::string_view /*shownText*/) {}
    virtual bool answerQuestion(std::string_view shownTitle, std::string_view shownText, Icon icon,
                                Preselected preselected, bool& byDefault);
    virtual std::string answerPrompt(std::string_view shownPrompt, std::string_view shownTitle,
                                     std::string_view defaultText, bool& byDefault);
    // Whether a picture file of the game can be shown; here it is read and
    // checked as the game's windows read it.
    virtual PictureResult readPicture(std::string_view picture);

    const Installation& installation() const { return install_; }

  private:
    void record(Json entry) { shown_.push_back(std::move(entry)); }

    Installation install_;
    const GameState* state_ = nullptr;
    GameScreens* screens_ = nullptr;
    std::deque<bool> answers_;
    std::deque<std::string> texts_;
    Json shown_ = Json::array();

    // Windows as the player sees them; only changes are recorded.
    bool noticesVisible_ = false;
    bool eventVisible_ = false;
    bool mainEnabled_ = true;
    bool reportVisible_ = false;
    bool reportOpened_ = false;
};

// The name a message box gives an icon in the output.
std::string_view iconName(Icon icon);

}  // namespace kontio::headless
