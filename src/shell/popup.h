#pragma once

#include "ui_popup.h"
#include "widgets/dialog.h"

namespace wrenfold {

/// Tells a newcomer that the conditions are done and the actions begin.
class Tpopup_ev : public Dialog {
 public:
  explicit Tpopup_ev(QWidget* opener);

  bool NeverAgain() const { return ui_.neverAgain->isChecked(); }

 private:
  Ui::Tpopup_ev ui_;
};

}  // namespace wrenfold
