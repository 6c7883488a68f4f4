#pragma once

#include "ui_item_int.h"
#include "widgets/script_dialog.h"

namespace wrenfold {

/// Checks that the PC or the party has an item, or that the PC has it equipped.
class Titemint : public ScriptDialog {
 public:
  Titemint(Script& script, QWidget* opener);

 private:
  bool Send() override;

  Ui::Titemint ui_;
};

}  // namespace wrenfold
