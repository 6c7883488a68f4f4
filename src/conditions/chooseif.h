#pragma once

#include "engine/emit/if_condition.h"
#include "ui_chooseif.h"
#include "widgets/script_dialog.h"

namespace wrenfold {

/// Asks for the condition of one `if` or `else if`. A delay passes on to the action after it.
class Tifchoose : public ScriptDialog {
 public:
  Tifchoose(Script& script, QWidget* opener, Branch branch);

 private:
  bool Send() override;

  Ui::Tifchoose ui_;
  Branch branch_;
};

}  // namespace wrenfold
