// The products screen: selling goods and buying feed.
#pragma once

#include "state/screen.h"

namespace kontio {

class ProductsScreen final : public Screen {
    Q_OBJECT
  public:
    explicit ProductsScreen(QWidget* parent = nullptr);
};

}  // namespace kontio
