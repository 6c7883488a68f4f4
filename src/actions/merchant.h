#pragma once

#include "ui_merchant.h"
#include "widgets/action_dialog.h"

namespace wrenfold {

class Tmerchant : public ActionDialog {
 public:
  Tmerchant(Script& script, QWidget* opener);

 private:
  bool Send() override;

  Ui::Tmerchant ui_;
};

}  // namespace wrenfold
