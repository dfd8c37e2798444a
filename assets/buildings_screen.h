// The buildings screen: extending the barn, silo and storage and building the production buildings.
#pragma once

#include <array>

#include "assets/buildings_model.h"
#include "ui/model_screen.h"

class QLabel;
class QPlainTextEdit;

namespace kontio {

class PictureButton;

class BuildingsScreen final : public ModelScreen {
    Q_OBJECT
  public:
    BuildingsScreen(BuildingsModel& model, PictureCache& pictures, QWidget* parent = nullptr);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    // Recomputes every child's geometry from contentsRect(), and is called on each resize.
    void layOut();

    // The screen holds a reference to the model, so the model must outlive the screen.
    BuildingsModel& model_;
    PicturePanel* titleStrip_;
    QLabel* aihe_;
    // One box per building, in table order. layOut() puts the first seven in the first column and
    // the rest in the second.
    std::array<PicturePanel*, kBuildings.size()> boxes_{};
    QLabel* navettaz_;
    QLabel* siiloz_;
    QLabel* varastoz_;
    PictureButton* Command1_;
    PicturePanel* akkuna_;
    PicturePanel* panelStrip_;
    QLabel* Kohde_;
    PicturePanel* Kuva_;
    QPlainTextEdit* info_;
    QLabel* Label3_;
    QLabel* Hinta_;
    PictureButton* Command2_;
};

}  // namespace kontio
