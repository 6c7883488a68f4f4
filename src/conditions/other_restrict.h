#pragma once

#include "ui_other_restrict.h"
#include "widgets/script_dialog.h"

namespace wrenfold {

/// Adds any number of guards to a normal script, one after another.
class Totherrestrictions : public ScriptDialog {
 public:
  Totherrestrictions(Script& script, QWidget* opener);

 private:
  bool Send() override;

  Ui::Totherrestrictions ui_;
};

}  // namespace wrenfold
