#pragma once

#include "ui_gold_int.h"
#include "widgets/script_dialog.h"

namespace wrenfold {

/// Checks the gold of the PC or the party.
class Tgoldint : public ScriptDialog {
 public:
  Tgoldint(Script& script, QWidget* opener);

 private:
  bool Send() override;

  Ui::Tgoldint ui_;
};

}  // namespace wrenfold
