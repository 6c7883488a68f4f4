#pragma once

#include "ui_destroyobject.h"
#include "widgets/action_dialog.h"

namespace wrenfold {

class Tdestroyobj : public ActionDialog {
 public:
  Tdestroyobj(Script& script, QWidget* opener);

 private:
  bool Send() override;

  Ui::Tdestroyobj ui_;
};

}  // namespace wrenfold
