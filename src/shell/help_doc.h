#pragma once

#include "widgets/dialog.h"

namespace wrenfold {

/// The version, the credits, and where to get help.
class Thelpdoc : public Dialog {
 public:
  explicit Thelpdoc(QWidget* opener);
};

}  // namespace wrenfold
