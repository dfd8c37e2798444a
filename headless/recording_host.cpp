// Recording what the player is shown and answering from the queues.
#include "headless/recording_host.h"

#include <filesystem>
#include <system_error>

#include "app/game_screens.h"
#include "state/numerics.h"
#include "state/translation.h"

namespace kontio::headless {

// Icon::None, and any value not listed, falls through to "none".
std::string_view iconName(Icon icon) {
    switch (icon) {
        case Icon::Critical:
            return "critical";
        case Icon::Question:
            return "question";
        case Icon::Exclamation:
            return "exclamation";
        case Icon::Information:
            return "information";
        case Icon::None:
            break;
    }
    return "none";
}

// The swap leaves shown_ an empty array rather than null, so record can go on appending; each call
// returns only what was recorded since the previous one.
Json RecordingHost::takeShown() {
    Json taken = Json::array();
    taken.swap(shown_);
    return taken;
}

// Read-and-clear: day calls it once before its presses to drop an earlier opening, then after each
// press to learn whether that press opened a report.
bool RecordingHost::takeReportOpened() {
    const bool opened = reportOpened_;
    reportOpened_ = false;
    return opened;
}

// Records "closed" every time, unlike hideReport, which records only when the report is visible.
void RecordingHost::noteReportClosed() {
    reportVisible_ = false;
    if (screens_) screens_->report.hide();
    record({{"reportWindow", "closed"}});
}

void RecordingHost::noteLoading(int barTwips, std::string_view text) {
    record({{"loading", translate(text)}, {"bar", barTwips}});
}

// The entry is recorded before acknowledge sees the text, so an override that waits for the player
// finds the message already in the record.
void RecordingHost::message(std::string_view text) {
    const std::string shown = translate(text);
    record({{"message", shown}});
    acknowledge(shown);
}

// An empty queue answers Yes and sets byDefault; the title, text and icon are unused here and are
// there for overrides.
bool RecordingHost::answerQuestion(std::string_view, std::string_view, Icon, Preselected,
                                   bool& byDefault) {
    byDefault = answers_.empty();
    if (byDefault) return true;
    const bool yes = answers_.front();
    answers_.pop_front();
    return yes;
}

// With no queued text, the default text is returned as given, untranslated.
std::string RecordingHost::answerPrompt(std::string_view, std::string_view,
                                        std::string_view defaultText, bool& byDefault) {
    byDefault = texts_.empty();
    if (byDefault) return std::string(defaultText);
    std::string answer = std::move(texts_.front());
    texts_.pop_front();
    return answer;
}

bool RecordingHost::askYesNo(std::string_view title, std::string_view text, Icon icon,
                             Preselected preselected) {
    const std::string shownText = translate(text);
    const std::string shownTitle = translate(title);
    bool byDefault = false;
    // The answer is taken before the entry is written, so the entry can hold the answer and
    // whether it came by default.
    const bool yes = answerQuestion(shownTitle, shownText, icon, preselected, byDefault);
    record({{"question", shownText},
            {"title", shownTitle},
            {"icon", iconName(icon)},
            {"answer", yes ? "yes" : "no"},
            {"default", byDefault}});
    // back() is the entry just recorded; the key is added only for No, so the keys read question,
    // title, icon, answer, default, preselected.
    if (preselected == Preselected::No) shown_.back()["preselected"] = "no";
    return yes;
}

std::string RecordingHost::askText(std::string_view prompt, std::string_view title,
                                   std::string_view defaultText) {
    const std::string shownPrompt = translate(prompt);
    const std::string shownTitle = translate(title);
    bool byDefault = false;
    std::string answer = answerPrompt(shownPrompt, shownTitle, defaultText, byDefault);
    record({{"prompt", shownPrompt},
            {"title", shownTitle},
            {"defaultText", defaultText},
            {"answer", answer},
            {"default", byDefault}});
    return answer;
}

void RecordingHost::postNotice(std::string_view text) {
    if (screens_) screens_->main.postNotice(text);
    record({{"notice", translate(text)}});
}

// Only a change is mirrored and recorded; since the flag starts false, a first call with false
// records nothing.
void RecordingHost::setNoticesVisible(bool visible) {
    if (visible == noticesVisible_) return;
    noticesVisible_ = visible;
    if (screens_) screens_->main.setNoticesVisible(visible);
    record({{"notices", visible ? "shown" : "hidden"}});
}

void RecordingHost::selectLastNotice() {
    if (screens_) screens_->main.selectLastNotice();
}

void RecordingHost::clearNotices() {
    if (screens_) screens_->main.clearNotices();
    record({{"notices", "cleared"}});
}

// Every call is recorded, even when the event window is already shown; hideEvent records only when
// the window was visible.
void RecordingHost::showEvent(std::string_view picture, std::string_view text) {
    eventVisible_ = true;
    if (screens_) screens_->event.show(picture, text);
    record({{"event", translate(text)}, {"picture", picture}});
}

void RecordingHost::setEventText(std::string_view text) {
    if (screens_) screens_->event.setText(text);
    record({{"eventText", translate(text)}});
}

void RecordingHost::hideEvent() {
    if (!eventVisible_) return;
    eventVisible_ = false;
    if (screens_) screens_->event.hide();
    record({{"eventWindow", "hidden"}});
}

// reportOpened_ stays set until takeReportOpened reads it, however many reports open in between.
void RecordingHost::showReport(std::string_view caption, const std::vector<std::string>& lines) {
    reportVisible_ = true;
    reportOpened_ = true;
    if (screens_) screens_->report.show(caption, lines);
    Json shownLines = Json::array();
    for (const std::string& line : lines) shownLines.push_back(translate(line));
    record({{"report", translate(caption)}, {"lines", std::move(shownLines)}});
}

void RecordingHost::showAnimalCounts() {
    if (screens_) screens_->animals.showCounts();
}

std::string RecordingHost::pictureInLanguage(std::string_view picture) const {
    // When the language has no file of its own, both resolutions give the same path and the result
    // is empty; otherwise it is the path under the root, with forward slashes.
    const std::filesystem::path own = install_.resolvePicture(picture, currentLanguage());
    if (own == install_.resolve(picture)) return {};
    return own.lexically_relative(install_.root()).generic_string();
}

PictureResult RecordingHost::readPicture(std::string_view picture) {
    return readPictureFile(install_.resolve(picture)).result;
}

PictureResult RecordingHost::loadPicture(std::string_view slot, std::string_view picture) {
    // A damaged picture shows here as it would in the game's windows.
    const PictureResult result = readPicture(picture);
    const bool loaded = result == PictureResult::Loaded;
    // Only a loaded picture reaches the windows' slot; a damaged or missing one is still recorded
    // and its result is returned to the game.
    if (loaded && screens_) screens_->all.setPicture(slot, picture);
    Json line = {{"picture", picture}, {"slot", slot}, {"loaded", loaded}};
    if (result == PictureResult::Damaged) line["damaged"] = true;
    record(std::move(line));
    return result;
}

void RecordingHost::hideReport() {
    if (!reportVisible_) return;
    reportVisible_ = false;
    if (screens_) screens_->report.hide();
    record({{"reportWindow", "closed"}});
}

void RecordingHost::setMainWindowEnabled(bool enabled) {
    // The mirror follows every call, but an entry is recorded only when the state changes.
    if (screens_) screens_->main.enabled = enabled;
    if (enabled == mainEnabled_) return;
    mainEnabled_ = enabled;
    record({{"mainWindow", enabled ? "enabled" : "disabled"}});
}

void RecordingHost::refreshStatus() {
    if (screens_) screens_->main.refreshStatus();
}

void RecordingHost::refreshCashSign() {
    // Without a watched record the sign shows, and records, an empty text.
    const std::string cash = state_ ? floatText(state_->cash) : std::string();
    if (screens_) screens_->cashSign.show(cash);
    record({{"cashSign", cash}});
}

void RecordingHost::retire() {
    record({{"retire", true}});
    if (screens_) screens_->situation.retireFromGoal();
}

void RecordingHost::startEndingProgram() {
    record({{"endingProgram", "started"}});
}

void RecordingHost::endProgram() {
    // Recorded before the throw, so the end entry is among the shown entries when the session
    // prints its last line; newGame catches the throw to fill progressSteps and then rethrows.
    record({{"programEnd", true}});
    throw ProgramEnded{};
}

}  // namespace kontio::headless
