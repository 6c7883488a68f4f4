#pragma once

#include "ui_level_up.h"
#include "widgets/script_dialog.h"

namespace wrenfold {

/// Opens above the followers dialog, and leaves it to that one to use the delay up.
class Tlevelup : public ScriptDialog {
 public:
  Tlevelup(Script& script, QWidget* opener);

 private:
  bool Send() override;

  Ui::Tlevelup ui_;
};

}  // namespace wrenfold
