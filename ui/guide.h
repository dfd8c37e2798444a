// The player's guide: its file in the game's language, and F1, which opens it
// in the desktop's browser from every window of the game.
#pragma once

#include <QObject>
#include <QUrl>
#include <functional>
#include <string>
#include <string_view>

#include "state/installation.h"

namespace kontio {

namespace ui {

// The guide in the installation in a language; the Finnish guide stands in for
// a missing translation. Empty when the installation has no guide.
QUrl guideUrl(const Installation& install, std::string_view language);

// What opens an address in the desktop's browser. Tests put their own here.
using UrlOpener = std::function<bool(const QUrl&)>;
UrlOpener& urlOpener();

// Opens the guide in the game's language. False when there is no guide or
// nothing took the address.
bool openGuide(const Installation& install);

}  // namespace ui

// F1 opens the guide from every window of the application: the start screen,
// the main window, the screens and their panels, the news and report windows,
// message boxes and questions. One for the running game.
class GuideKey final : public QObject {
  public:
    explicit GuideKey(const Installation& install);
    ~GuideKey() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Opens the guide in the game's language, or tells where it is.
    void openOrTell();
    const Installation& install_;
};

}  // namespace kontio
