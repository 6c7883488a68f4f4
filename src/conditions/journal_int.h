#pragma once

#include "ui_journal_int.h"
#include "widgets/script_dialog.h"

namespace wrenfold {

/// Checks how far the PC has come in a quest.
class Tjournalsint : public ScriptDialog {
 public:
  Tjournalsint(Script& script, QWidget* opener);

 private:
  bool Send() override;

  Ui::Tjournalsint ui_;
};

}  // namespace wrenfold
