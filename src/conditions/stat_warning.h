#pragma once

#include "widgets/dialog.h"

namespace wrenfold {

/// Says that no stat was ticked.
class Tstatwarning : public Dialog {
 public:
  explicit Tstatwarning(QWidget* opener);
};

}  // namespace wrenfold
