// The player's guide and the key that opens it.
#include "ui/guide.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QKeyEvent>
#include <filesystem>
#include <system_error>

#include "state/translation.h"
#include "ui/ui_support.h"

namespace kontio {

namespace ui {

QUrl guideUrl(const Installation& install, std::string_view language) {
    for (std::string_view name : {guideFileName(language), guideFileName("fi")}) {
        const std::filesystem::path file = install.resolve(name);
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec))
            return QUrl::fromLocalFile(toQ(utf8Of(std::filesystem::absolute(file, ec))));
    }
    return {};
}

UrlOpener& urlOpener() {
    static UrlOpener opener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return opener;
}

bool openGuide(const Installation& install) {
    const QUrl url = guideUrl(install, currentLanguage());
    if (url.isEmpty()) return false;
    return urlOpener()(url);
}

}  // namespace ui

GuideKey::GuideKey(const Installation& install) : install_(install) {
    QCoreApplication::instance()->installEventFilter(this);
}

GuideKey::~GuideKey() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

// The key reaches the application before any window: the window under a modal
// box, a box itself, or a box that takes keys of its own all open the guide
// alike, once for each press.
bool GuideKey::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
        return QObject::eventFilter(watched, event);
    if (!key->isAutoRepeat()) openOrTell();
    return true;
}

// With no browser to take the guide, the player is told where its file is;
// the keyboard then goes back to the window the key was pressed in.
void GuideKey::openOrTell() {
    const QUrl url = ui::guideUrl(install_, currentLanguage());
    if (url.isEmpty() || ui::urlOpener()(url)) return;
    QWidget* over = QApplication::activeModalWidget();
    if (!over) over = QApplication::activeWindow();
    ui::showMessage(
        over,
        ui::toQ(fill(translate(N_("Ohjetta ei voitu avata selaimessa. Ohje on tiedostossa %1")),
                     {ui::fromQ(QDir::toNativeSeparators(url.toLocalFile()))})));
}

}  // namespace kontio
