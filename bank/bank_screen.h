// The bank screen: the loan and the deposit.
#pragma once

#include "state/screen.h"

namespace kontio {

class BankScreen final : public Screen {
    Q_OBJECT
  public:
    explicit BankScreen(QWidget* parent = nullptr);
};

}  // namespace kontio
