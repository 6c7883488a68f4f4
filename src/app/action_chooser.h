#pragma once

#include "app/flow.h"
#include "ui_action_chooser.h"
#include "widgets/dialog.h"

namespace wrenfold {

/// The hub from which one action or condition after another is added to the script.
class Teventchooser : public Dialog {
 public:
  Teventchooser(QWidget* opener, Flow& flow);

  void Activate() override;

 private:
  QPoint Anchor(const QRect& mainWindow) const override;
  void OpenChosenRow();
  void FinishCurrentIf();

  Flow& flow_;
  Ui::Teventchooser ui_;
};

}  // namespace wrenfold
