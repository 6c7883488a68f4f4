#pragma once

#include "ui_take_stuff.h"
#include "widgets/action_dialog.h"

namespace wrenfold {

class Ttakestuff : public ActionDialog {
 public:
  Ttakestuff(Script& script, QWidget* opener);

 private:
  bool Send() override;

  Ui::Ttakestuff ui_;
};

}  // namespace wrenfold
