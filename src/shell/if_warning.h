#pragma once

#include "widgets/dialog.h"

namespace wrenfold {

/// Says why a script with an open `if` is not copied.
class Tifwarning : public Dialog {
 public:
  explicit Tifwarning(QWidget* opener);
};

}  // namespace wrenfold
