#pragma once

#include "ui_unique_power.h"
#include "widgets/script_dialog.h"

namespace wrenfold {

/// Begins an item activation script. Its guard is written however the window is left.
class Tuniquepower : public ScriptDialog {
 public:
  Tuniquepower(Script& script, QWidget* opener);

 private:
  bool Send() override;
  void Finish() override { Send(); }

  Ui::Tuniquepower ui_;
};

}  // namespace wrenfold
