#pragma once

#include "ui_damage_pc.h"
#include "widgets/action_dialog.h"

namespace wrenfold {

class Tdamagepc : public ActionDialog {
 public:
  Tdamagepc(Script& script, QWidget* opener);

 private:
  bool Send() override;

  Ui::Tdamagepc ui_;
};

}  // namespace wrenfold
