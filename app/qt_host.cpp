// The game's windows speaking for the model.
#include "app/qt_host.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <cstdlib>

#include "assets/animals_screen.h"
#include "assets/buildings_screen.h"
#include "assets/stable_screen.h"
#include "assets/workforce_screen.h"
#include "bank/bank_screen.h"
#include "career/situation_screen.h"
#include "charts/statistics_screen.h"
#include "land/land_screen.h"
#include "state/translation.h"
#include "trade/products_screen.h"
#include "ui/cash_sign.h"
#include "ui/event_window.h"
#include "ui/model_screen.h"
#include "ui/report_window.h"
#include "ui/screen.h"
#include "ui/start_screen.h"
#include "ui/ui_support.h"

namespace kontio {

std::vector<Screen*> ScreenSet::all() const {
    return {animals, buildings, products, land, bank, situation, workforce, stable, statistics};
}

Screen* ScreenSet::named(const QString& name) const {
    for (Screen* s : all())
        if (s && s->screenName() == name) return s;
    return nullptr;
}

QWidget* QtHost::activeWindow() const {
    // The windows first show what the game has just done, so a question
    // stands over the window it belongs to and not over one just disabled:
    // a box over a disabled window could not be answered.
    afterModelChange();
    // The cash sign comes in front at every refresh of its figure; a message
    // belongs over the window the player is using, not over the sign, and over
    // an open screen rather than the main window under it.
    QWidget* active = QApplication::activeWindow();
    if (active && active != static_cast<QWidget*>(windows_.cashSign) &&
        active != static_cast<QWidget*>(windows_.main) && active->isEnabled())
        return active;
    for (Screen* screen : windows_.screens.all())
        if (screen && screen->isVisible() && screen->isEnabled()) return screen;
    if (windows_.main && windows_.main->isEnabled() &&
        (windows_.main->isVisible() || !windows_.start || !windows_.start->isVisible()))
        return windows_.main;
    if (windows_.start && windows_.start->isVisible() && windows_.start->isEnabled())
        return static_cast<QWidget*>(windows_.start);
    return nullptr;
}

void QtHost::message(std::string_view text) {
    ui::showMessage(activeWindow(), ui::toQ(translate(text)));
}

bool QtHost::askYesNo(std::string_view title, std::string_view text, Icon icon,
                      Preselected preselected) {
    return ui::askYesNo(activeWindow(), ui::toQ(translate(title)), ui::toQ(translate(text)), icon,
                        preselected);
}

std::string QtHost::askText(std::string_view prompt, std::string_view title,
                            std::string_view defaultText) {
    QWidget* over = activeWindow();
    QInputDialog dialog(over);
    dialog.setWindowTitle(ui::toQ(translate(title)));
    dialog.setLabelText(ui::toQ(translate(prompt)));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(ui::toQ(defaultText));
    // The answer the game offers is chosen, so a name typed takes its place.
    if (auto* box = dialog.findChild<QLineEdit*>()) ui::selectTextOnFocus(box);
    const bool ok = dialog.exec() == QDialog::Accepted;
    const QString typed = dialog.textValue();
    ui::returnKeyboard(over);
    return ok ? ui::fromQ(typed) : std::string();
}

// The notice list lives in the main window's model; the window copies it
// after the handler that posted.
void QtHost::postNotice(std::string_view text) {
    if (models_) models_->main.postNotice(text);
}

void QtHost::setNoticesVisible(bool visible) {
    if (models_) models_->main.setNoticesVisible(visible);
}

void QtHost::clearNotices() {
    if (models_) models_->main.clearNotices();
}

void QtHost::selectLastNotice() {
    if (models_) models_->main.selectLastNotice();
}

// The event, report and cash windows are drawn from their models; a window
// that opens or closes follows at once.
void QtHost::showEvent(std::string_view picture, std::string_view text) {
    if (models_) models_->event.show(picture, text);
    afterModelChange();
}

void QtHost::setEventText(std::string_view text) {
    if (models_) models_->event.setText(text);
}

void QtHost::hideEvent() {
    if (models_) models_->event.hide();
    afterModelChange();
}

void QtHost::showReport(std::string_view caption, const std::vector<std::string>& lines) {
    if (models_) models_->report.show(caption, lines);
    afterModelChange();
}

bool QtHost::reportShown() const {
    return models_ && models_->report.visible;
}

void QtHost::hideReport() {
    if (models_) models_->report.hide();
    afterModelChange();
}

PictureResult QtHost::loadPicture(std::string_view slot, std::string_view picture) {
    QPixmap pixmap;
    const PictureResult result =
        ui::loadPicture(install_, picture, pixmap, pictures_ ? pictures_->prefetch() : nullptr);
    if (result != PictureResult::Loaded) return result;
    if (models_) models_->all.setPicture(slot, picture);
    if (pictures_) pictures_->put(picture, pixmap);
    return PictureResult::Loaded;
}

void QtHost::setMainWindowEnabled(bool enabled) {
    if (models_) models_->main.enabled = enabled;
    afterModelChange();
}

void QtHost::refreshStatus() {
    if (models_) models_->main.refreshStatus();
}

void QtHost::showAnimalCounts() {
    if (models_) models_->animals.showCounts();
    afterModelChange();
}

void QtHost::refreshCashSign() {
    // The sign was placed when the main window loaded; the player may have moved it since.
    if (models_) models_->cashSign.show(floatText(state_.cash));
    afterModelChange();
}

void QtHost::retire() {
    if (!models_) return;
    models_->situation.retireFromGoal();
    afterModelChange();
}

void QtHost::startEndingProgram() {
    const auto program = install_.endingProgram();
    QProcess process;
    process.setProgram(ui::toQ(utf8Of(program)));
    process.setWorkingDirectory(ui::toQ(utf8Of(program.parent_path())));
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    // The ending speaks the language the game was played in.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KONTIO_LANGUAGE"), ui::toQ(currentLanguage()));
    process.setProcessEnvironment(environment);
    process.startDetached();
}

void QtHost::endProgram() {
    // At once: no window gets to save anything on the way out.
    std::_Exit(0);
}

}  // namespace kontio
