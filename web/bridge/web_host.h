// The page's port to the game: it records what the player is shown as the
// headless player does, and asks the player in the page's own dialogs where
// no answer has been queued.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "headless/recording_host.h"

namespace kontio::web {

// A question to the page: its kind ("message", "askYesNo", "askText") and its
// fields as JSON; the page's answer as text ("yes"/"no", the text typed).
using AskPage = std::function<std::string(std::string_view kind, const headless::Json& fields)>;

class WebHost final : public headless::RecordingHost {
  public:
    // `pictures` are the picture files the page serves, as paths under the
    // installation ("Kuvat/Lehmä.jpg").
    WebHost(Installation install, AskPage ask, const std::set<std::string>& pictures);

  protected:
    void acknowledge(std::string_view shownText) override;
    bool answerQuestion(std::string_view shownTitle, std::string_view shownText, Icon icon,
                        Preselected preselected, bool& byDefault) override;
    std::string answerPrompt(std::string_view shownPrompt, std::string_view shownTitle,
                             std::string_view defaultText, bool& byDefault) override;
    PictureResult readPicture(std::string_view picture) override;
    std::string pictureInLanguage(std::string_view picture) const override;

  private:
    AskPage ask_;
    // The pictures served, by their paths folded for comparison without
    // letter case.
    std::map<std::string, std::string> pictures_;
};

// The pictures the page serves, listed when the site is put together.
std::set<std::string> servedPictures();

// A game path ("\Kuvat\Kesä.jpg") as a path under the installation, folded
// for comparison without letter case ("kuvat/kesä.jpg").
std::string foldedGamePath(std::string_view gamePath);

}  // namespace kontio::web
