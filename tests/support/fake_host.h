// A host that records what the player was shown and answers from a script.
#pragma once

#include <cstdlib>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "state/host.h"
#include "state/translation.h"

namespace kontio::testing {

// Thrown when the game ends the program, so a test can see it happen.
struct ProgramEnded {};

struct Question {
    std::string title, text;
    Icon icon;
    bool answer;
    Preselected preselected = Preselected::Yes;
};

struct TextPrompt {
    std::string prompt, title, defaultText;
};

// Where the tests note the catalogue entries they show (KONTIO_SHOWN_LOG),
// the fake screen reads each text it is shown in English as well, so the
// paths the model tests take count as shown in English.
inline void readInEnglish(std::string_view text) {
    static const bool noting = [] {
        const char* log = std::getenv("KONTIO_SHOWN_LOG");
        return log && *log;
    }();
    if (noting) translateTo("en", text);
}

class FakeHost final : public Host {
  public:
    // Answers for Yes/No questions, in order; when none are left, Yes.
    std::deque<bool> answers;
    // Answers for text prompts; when none are left, the default text.
    std::deque<std::string> texts;
    // Pictures that fail to load.
    std::set<std::string> missingPictures;
    std::set<std::string> damagedPictures;

    std::vector<std::string> messages;
    std::vector<Question> questions;
    std::vector<TextPrompt> prompts;
    std::vector<std::string> notices;
    bool noticesVisible = false;
    int noticesSelected = 0;
    bool eventVisible = false;
    std::string eventPicture, eventText;
    std::vector<std::string> eventTexts;  // every text the event window showed
    bool reportVisible = false;
    std::string reportCaption;
    std::vector<std::string> reportLines;
    std::vector<std::pair<std::string, std::string>> pictures;  // slot, picture
    bool mainEnabled = true;
    int statusRefreshes = 0, animalCountWrites = 0, cashSignRefreshes = 0, retirements = 0;
    bool endingStarted = false, ended = false;
    // What the player was shown and when, one line per call, for tests of order.
    std::vector<std::string> log;
    // Runs while a message shows, to look at the windows under it.
    std::function<void()> whileMessageShows;

    void message(std::string_view text) override {
        messages.emplace_back(text);
        readInEnglish(text);
        log.push_back("message " + std::string(text));
        if (whileMessageShows) whileMessageShows();
    }
    using Host::askYesNo;
    bool askYesNo(std::string_view title, std::string_view text, Icon icon,
                  Preselected preselected) override {
        bool a = true;
        if (!answers.empty()) {
            a = answers.front();
            answers.pop_front();
        }
        questions.push_back({std::string(title), std::string(text), icon, a, preselected});
        readInEnglish(title);
        readInEnglish(text);
        log.push_back("question " + std::string(title));
        return a;
    }
    std::string askText(std::string_view prompt, std::string_view title,
                        std::string_view def) override {
        prompts.push_back({std::string(prompt), std::string(title), std::string(def)});
        readInEnglish(prompt);
        readInEnglish(title);
        if (texts.empty()) return std::string(def);
        std::string t = texts.front();
        texts.pop_front();
        return t;
    }
    void postNotice(std::string_view text) override {
        notices.emplace_back(text);
        readInEnglish(text);
        log.push_back("notice " + std::string(text));
    }
    void setNoticesVisible(bool v) override {
        noticesVisible = v;
        log.emplace_back(v ? "show notices" : "hide notices");
    }
    void clearNotices() override {
        notices.clear();
        log.emplace_back("clear notices");
    }
    void selectLastNotice() override {
        ++noticesSelected;
        log.emplace_back("select last notice");
    }
    void showEvent(std::string_view picture, std::string_view text) override {
        eventVisible = true;
        eventPicture = picture;
        eventText = text;
        eventTexts.emplace_back(text);
        readInEnglish(text);
        log.push_back("event " + std::string(picture));
    }
    void setEventText(std::string_view text) override {
        eventText = text;
        eventTexts.emplace_back(text);
        readInEnglish(text);
    }
    void hideEvent() override {
        eventVisible = false;
        log.emplace_back("hide event");
    }
    void showReport(std::string_view caption, const std::vector<std::string>& lines) override {
        reportVisible = true;
        reportCaption = caption;
        reportLines = lines;
        readInEnglish(caption);
        for (const std::string& line : lines) readInEnglish(line);
        log.push_back("report " + std::string(caption));
    }
    bool reportShown() const override { return reportVisible; }
    void hideReport() override { reportVisible = false; }
    PictureResult loadPicture(std::string_view slot, std::string_view picture) override {
        if (missingPictures.count(std::string(picture))) return PictureResult::Missing;
        if (damagedPictures.count(std::string(picture))) return PictureResult::Damaged;
        pictures.emplace_back(slot, picture);
        return PictureResult::Loaded;
    }
    void setMainWindowEnabled(bool e) override { mainEnabled = e; }
    void refreshStatus() override {
        ++statusRefreshes;
        log.emplace_back("status");
    }
    void showAnimalCounts() override { ++animalCountWrites; }
    void refreshCashSign() override { ++cashSignRefreshes; }
    void retire() override {
        ++retirements;
        log.emplace_back("retire");
    }
    void startEndingProgram() override { endingStarted = true; }
    void endProgram() override {
        ended = true;
        throw ProgramEnded{};
    }
};

}  // namespace kontio::testing
