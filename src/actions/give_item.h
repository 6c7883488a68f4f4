#pragma once

#include "ui_give_item.h"
#include "widgets/action_dialog.h"

namespace wrenfold {

class Tgiveitem : public ActionDialog {
 public:
  Tgiveitem(Script& script, QWidget* opener);

 private:
  bool Send() override;

  Ui::Tgiveitem ui_;
};

}  // namespace wrenfold
