#pragma once

#include "ui_num_items.h"
#include "widgets/script_dialog.h"

namespace wrenfold {

/// Checks how many copies of an item the PC carries.
class Tnumitems : public ScriptDialog {
 public:
  Tnumitems(Script& script, QWidget* opener);

 private:
  bool Send() override;

  Ui::Tnumitems ui_;
};

}  // namespace wrenfold
