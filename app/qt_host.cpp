// The game's windows speaking for the model.
#include "app/qt_host.h"

#include <QApplication>
#include <QInputDialog>
#include <QProcess>
#include <cstdlib>

#include "assets/animals_model.h"
#include "career/situation_career_model.h"
#include "career/situation_screen.h"
#include "sim/cash_sign.h"
#include "sim/event_window.h"
#include "sim/report_window.h"
#include "state/model_screen.h"
#include "state/screen.h"
#include "state/start_screen.h"
#include "state/ui_support.h"

namespace kontio {

QWidget* QtHost::activeWindow() const {
    // The windows first show what the game has just done, so a question
    // stands over the window it belongs to and not over one just disabled:
    // a box over a disabled window could not be answered.
    afterModelHandler();
    if (QWidget* w = QApplication::activeWindow(); w && w->isEnabled()) return w;
    if (windows_.main && windows_.main->isEnabled()) return windows_.main;
    return nullptr;
}

void QtHost::message(std::string_view text) {
    ui::showMessage(activeWindow(), ui::toQ(text));
}

bool QtHost::askYesNo(std::string_view title, std::string_view text, Icon icon,
                      Preselected preselected) {
    return ui::askYesNo(activeWindow(), ui::toQ(title), ui::toQ(text), icon, preselected);
}

std::string QtHost::askText(std::string_view prompt, std::string_view title,
                            std::string_view defaultText) {
    bool ok = false;
    const QString typed = QInputDialog::getText(activeWindow(), ui::toQ(title), ui::toQ(prompt),
                                                QLineEdit::Normal, ui::toQ(defaultText), &ok);
    return ok ? ui::fromQ(typed) : std::string();
}

void QtHost::postNotice(std::string_view text) {
    windows_.main->notices()->addItem(ui::toQ(text));
}

void QtHost::setNoticesVisible(bool visible) {
    windows_.main->notices()->setVisible(visible);
}

void QtHost::clearNotices() {
    windows_.main->notices()->clear();
}

void QtHost::selectLastNotice() {
    QListWidget* list = windows_.main->notices();
    if (list->count() > 0) list->setCurrentRow(list->count() - 1);
}

void QtHost::showEvent(std::string_view picture, std::string_view text) {
    windows_.event->showNews(ui::loadPixmap(install_, picture), ui::toQ(text));
}

void QtHost::setEventText(std::string_view text) {
    windows_.event->setText(ui::toQ(text));
}

void QtHost::hideEvent() {
    windows_.event->hide();
}

void QtHost::showReport(std::string_view caption, const std::vector<std::string>& lines) {
    QStringList printed;
    for (const std::string& line : lines) printed << ui::toQ(line);
    windows_.report->showReport(ui::toQ(caption), printed);
}

bool QtHost::reportShown() const {
    return windows_.report->isVisible();
}

void QtHost::hideReport() {
    windows_.report->hide();
}

PictureResult QtHost::loadPicture(std::string_view slot, std::string_view picture) {
    QPixmap pixmap;
    const PictureResult result = ui::loadPicture(install_, picture, pixmap);
    if (result != PictureResult::Loaded) return result;
    if (models_) models_->setPicture(slot, picture);
    const auto dot = slot.find('.');
    const std::string_view screen = slot.substr(0, dot);
    const std::string_view control = dot == std::string_view::npos ? "" : slot.substr(dot + 1);
    if (screen == "Kontio") {
        windows_.main->setBackground(pixmap);
    } else if (screen == "Raportti") {
        windows_.report->setBackground(pixmap);
    } else if (Screen* s = windows_.screens.named(ui::toQ(screen))) {
        s->setPicture(control, pixmap);
    }
    return PictureResult::Loaded;
}

void QtHost::setMainWindowEnabled(bool enabled) {
    windows_.main->setEnabled(enabled);
}

void QtHost::refreshStatus() {
    windows_.main->refreshStatus();
}

void QtHost::showAnimalCounts() {
    if (auto* animals = models_ ? dynamic_cast<AnimalsModel*>(models_->find("Eläimet")) : nullptr)
        animals->showCounts();
    if (Screen* s = windows_.screens.named(QStringLiteral("Eläimet"))) s->refreshLabels();
}

void QtHost::refreshCashSign() {
    // The sign was placed when the main window loaded; the player may have moved it since.
    windows_.cashSign->showCash(ui::toQ(floatText(state_.cash)));
}

void QtHost::retire() {
    if (!models_) return;
    if (auto* situation = dynamic_cast<SituationCareerModel*>(models_->find("Tilanne"))) {
        situation->retireFromGoal();
        afterModelHandler();
    }
}

void QtHost::startEndingProgram() {
    const auto program = install_.endingProgram();
    QProcess process;
    process.setProgram(ui::toQ(utf8Of(program)));
    process.setWorkingDirectory(ui::toQ(utf8Of(program.parent_path())));
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.startDetached();
}

void QtHost::endProgram() {
    // At once: no window gets to save anything on the way out.
    std::_Exit(0);
}

}  // namespace kontio
