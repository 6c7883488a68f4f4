#pragma once

#include "widgets/dialog.h"

namespace wrenfold {

/// Accepted means that the program is to end.
class Tconfirmexit : public Dialog {
 public:
  explicit Tconfirmexit(QWidget* opener);
};

}  // namespace wrenfold
