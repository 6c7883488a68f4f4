#pragma once

#include "ui_random_int.h"
#include "widgets/script_dialog.h"

namespace wrenfold {

/// Lets a conversation text appear by chance.
class TRandomint : public ScriptDialog {
 public:
  TRandomint(Script& script, QWidget* opener);

 private:
  bool Send() override;

  Ui::TRandomint ui_;
};

}  // namespace wrenfold
