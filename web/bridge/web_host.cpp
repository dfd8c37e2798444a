// The page's dialogs for the game's message boxes, questions and text prompt.
#include "web/bridge/web_host.h"

#include "state/installation.h"
#include "state/translation.h"

namespace kontio::web {

std::string foldedGamePath(std::string_view gamePath) {
    std::string path;
    std::size_t start = 0;
    while (start <= gamePath.size()) {
        std::size_t end = gamePath.find_first_of("\\/", start);
        if (end == std::string_view::npos) end = gamePath.size();
        const std::string_view part = gamePath.substr(start, end - start);
        if (!part.empty() && part != "." && part != "..") {
            if (!path.empty()) path += '/';
            path += part;
        }
        start = end + 1;
    }
    return foldCase(path);
}

WebHost::WebHost(Installation install, AskPage ask, const std::set<std::string>& pictures)
    : RecordingHost(std::move(install)), ask_(std::move(ask)) {
    for (const std::string& p : pictures) pictures_.emplace(foldedGamePath(p), p);
}

void WebHost::acknowledge(std::string_view shownText) {
    ask_("message", {{"text", shownText}});
}

bool WebHost::answerQuestion(std::string_view shownTitle, std::string_view shownText, Icon icon,
                             Preselected preselected, bool& byDefault) {
    // Answers queued by a script come first, as in the headless player.
    if (pendingAnswers() > 0)
        return RecordingHost::answerQuestion(shownTitle, shownText, icon, preselected, byDefault);
    byDefault = false;
    return ask_("askYesNo", {{"title", shownTitle},
                             {"text", shownText},
                             {"icon", headless::iconName(icon)},
                             {"preselected", preselected == Preselected::No ? "no" : "yes"}}) ==
           "yes";
}

std::string WebHost::answerPrompt(std::string_view shownPrompt, std::string_view shownTitle,
                                  std::string_view defaultText, bool& byDefault) {
    if (pendingTexts() > 0)
        return RecordingHost::answerPrompt(shownPrompt, shownTitle, defaultText, byDefault);
    byDefault = false;
    // Cancel answers an empty text, as the game's own prompt does.
    return ask_("askText",
                {{"prompt", shownPrompt}, {"title", shownTitle}, {"defaultText", defaultText}});
}

PictureResult WebHost::readPicture(std::string_view picture) {
    // The page serves the pictures of the installation; a picture of the
    // data folder (one the player put there) is read as the game reads it.
    if (pictures_.count(foldedGamePath(picture))) return PictureResult::Loaded;
    return RecordingHost::readPicture(picture);
}

std::string WebHost::pictureInLanguage(std::string_view picture) const {
    // A picture with words on it is served again under Kuvat/<language>/, as
    // the installation holds it.
    const std::string language = currentLanguage();
    const std::string folded = foldedGamePath(picture);
    constexpr std::string_view kFolder = "kuvat/";
    if (language == "fi" || !folded.starts_with(kFolder)) return {};
    const auto own = pictures_.find(std::string(kFolder) + foldCase(language) + "/" +
                                    folded.substr(kFolder.size()));
    return own == pictures_.end() ? std::string() : own->second;
}

}  // namespace kontio::web
