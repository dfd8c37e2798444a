// The products screen: the goods and their stocks, the trade panel and the
// panel of automatic selling, drawn from the screen's model.
#pragma once

#include "ui/model_screen.h"
#include "trade/products_model.h"

class QLabel;

namespace kontio {

class ProductsScreen final : public ModelScreen {
    Q_OBJECT
  public:
    ProductsScreen(ProductsModel& model, PictureCache& pictures, QWidget* parent = nullptr);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLabel* total_ = nullptr;
    QWidget* rule_ = nullptr;
};

}  // namespace kontio
