#pragma once

#include "engine/script.h"
#include "widgets/dialog.h"

namespace wrenfold {

/// Offers an `else` or an `else if` before the innermost block is finished.
class Tmakeelse : public Dialog {
  Q_OBJECT

 public:
  Tmakeelse(Script& script, QWidget* opener);

 signals:
  /// Comes after the dialog has closed. Nothing is written until there is a condition.
  void ElseIfRequested();
};

}  // namespace wrenfold
