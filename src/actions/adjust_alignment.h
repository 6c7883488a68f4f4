#pragma once

#include "ui_adjust_alignment.h"
#include "widgets/action_dialog.h"

namespace wrenfold {

class Tadjalignment : public ActionDialog {
 public:
  Tadjalignment(Script& script, QWidget* opener);

 private:
  bool Send() override;

  Ui::Tadjalignment ui_;
};

}  // namespace wrenfold
