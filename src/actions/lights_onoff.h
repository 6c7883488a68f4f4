#pragma once

#include "ui_lights_onoff.h"
#include "widgets/action_dialog.h"

namespace wrenfold {

class Tlights : public ActionDialog {
 public:
  Tlights(Script& script, QWidget* opener);

 private:
  bool Send() override;
  void Finish() override;

  Ui::Tlights ui_;
  bool lightsChanged_ = false;
};

}  // namespace wrenfold
