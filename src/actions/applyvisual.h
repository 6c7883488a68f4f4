#pragma once

#include "ui_applyvisual.h"
#include "widgets/action_dialog.h"

namespace wrenfold {

class Tvfx : public ActionDialog {
 public:
  Tvfx(Script& script, QWidget* opener);

 private:
  bool Send() override;

  Ui::Tvfx ui_;
};

}  // namespace wrenfold
