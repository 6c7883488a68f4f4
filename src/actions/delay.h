#pragma once

#include "ui_delay.h"
#include "widgets/script_dialog.h"

namespace wrenfold {

class Tdelaycommand : public ScriptDialog {
 public:
  Tdelaycommand(Script& script, QWidget* opener);

 private:
  bool Send() override;

  Ui::Tdelaycommand ui_;
};

}  // namespace wrenfold
