// The bank screen: the loan and the deposit, drawn from its screen model.
#pragma once

#include "bank/bank_model.h"
#include "ui/model_screen.h"

namespace kontio {

class BankScreen final : public ModelScreen {
    Q_OBJECT
  public:
    BankScreen(BankModel& model, PictureCache& pictures, QWidget* parent = nullptr);
};

}  // namespace kontio
