#pragma once

#include "widgets/dialog.h"

namespace wrenfold {

/// Accepted means that the script is to be cleared.
class Tconfirmclear : public Dialog {
 public:
  explicit Tconfirmclear(QWidget* opener);
};

}  // namespace wrenfold
