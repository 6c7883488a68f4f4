#pragma once

#include "ui_subrace_deity.h"
#include "widgets/action_dialog.h"

namespace wrenfold {

class Tsubrace_deity : public ActionDialog {
 public:
  Tsubrace_deity(Script& script, QWidget* opener);

 private:
  bool Send() override;

  Ui::Tsubrace_deity ui_;
};

}  // namespace wrenfold
