#pragma once

#include "engine/script.h"
#include "widgets/dialog.h"

namespace wrenfold {

/// Shows, in plain English, inside which conditions the next statement will stand.
class Tinspect : public Dialog {
 public:
  Tinspect(const Script& script, QWidget* opener);
};

}  // namespace wrenfold
