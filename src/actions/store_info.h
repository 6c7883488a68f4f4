#pragma once

#include "ui_store_info.h"
#include "widgets/action_dialog.h"

namespace wrenfold {

class Tstoreinfo : public ActionDialog {
 public:
  Tstoreinfo(Script& script, QWidget* opener);

 private:
  bool Send() override;

  Ui::Tstoreinfo ui_;
};

}  // namespace wrenfold
