#pragma once

#include "catalogue/reslist.h"
#include "ui_itempalette.h"
#include "widgets/dialog.h"

namespace wrenfold {

/// The game's standard items, in a window beside the dialog whose edit they are written into. The
/// user can work in both at once.
class Tpalette_items : public Dialog {
 public:
  Tpalette_items(QLineEdit* target, BlueprintField field);

  void Activate() override;

 private:
  QPoint Anchor(const QRect& mainWindow) const override;
  int LeastWidth() const override { return 0; }

  const QLineEdit& target_;
  Ui::Tpalette_items ui_;
};

}  // namespace wrenfold
