#pragma once

#include "engine/emit/local_variables.h"
#include "ui_set_local_variable.h"
#include "widgets/action_dialog.h"

namespace wrenfold {

class Tlocvar : public ActionDialog {
 public:
  Tlocvar(Script& script, QWidget* opener);

 private:
  bool Send() override;

  IntMode ChosenIntMode() const;

  Ui::Tlocvar ui_;
};

}  // namespace wrenfold
