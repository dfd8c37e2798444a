// The port through which the game speaks to the player: message boxes, the
// main window's notice list, the event and report windows, pictures, and the
// end of the program. The windows implement it; tests use a scripted fake.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/picture_file.h"

namespace kontio {

enum class Icon { None, Critical, Question, Exclamation, Information };

// The button of a Yes/No question that is chosen until the player picks another.
enum class Preselected { Yes, No };

class Host {
  public:
    virtual ~Host() = default;

    // A plain message box with the program's title and an OK button.
    virtual void message(std::string_view text) = 0;
    // A Yes/No question; true for Yes. `preselected` is the button that Enter
    // presses: No for the questions that end a career or the game.
    virtual bool askYesNo(std::string_view title, std::string_view text, Icon icon,
                          Preselected preselected) = 0;
    bool askYesNo(std::string_view title, std::string_view text, Icon icon) {
        return askYesNo(title, text, icon, Preselected::Yes);
    }
    // A text prompt; returns the text typed (the default when nothing is changed).
    virtual std::string askText(std::string_view prompt, std::string_view title,
                                std::string_view defaultText) = 0;

    // The main window's notice list.
    virtual void postNotice(std::string_view text) = 0;
    virtual void setNoticesVisible(bool visible) = 0;
    virtual void clearNotices() = 0;
    virtual void selectLastNotice() = 0;

    // The event window: a picture over one line of text.
    virtual void showEvent(std::string_view picture, std::string_view text) = 0;
    virtual void setEventText(std::string_view text) = 0;
    virtual void hideEvent() = 0;

    // The report window: shows it, sets its caption, clears it and prints the lines.
    virtual void showReport(std::string_view caption, const std::vector<std::string>& lines) = 0;
    virtual bool reportShown() const = 0;
    virtual void hideReport() = 0;

    // Loads a picture file (a path of the game, "\Kuvat\Kesä.jpg") into a
    // screen's picture slot ("Kontio", "Eläimet.Image1"). Missing when the file
    // cannot be found or read, Damaged when it is no whole picture; the slot is
    // then left as it was.
    virtual PictureResult loadPicture(std::string_view slot, std::string_view picture) = 0;

    virtual void setMainWindowEnabled(bool enabled) = 0;
    // Copies the state into the main window's labels and gauges.
    virtual void refreshStatus() = 0;
    // Writes the six animal counts into the animals screen's labels.
    virtual void showAnimalCounts() = 0;
    // Shows the cash sign window with the current cash and brings it to the front.
    virtual void refreshCashSign() = 0;

    // Shows the situation screen and runs its retirement story.
    virtual void retire() = 0;

    // Starts the ending program, detached.
    virtual void startEndingProgram() = 0;
    // Ends the game at once: every window closes, nothing is saved. Does not return.
    virtual void endProgram() = 0;
};

}  // namespace kontio
