#pragma once

#include "ui_give_stuff.h"
#include "widgets/action_dialog.h"

namespace wrenfold {

class Tgivestuff : public ActionDialog {
 public:
  Tgivestuff(Script& script, QWidget* opener);

 private:
  bool Send() override;

  Ui::Tgivestuff ui_;
};

}  // namespace wrenfold
