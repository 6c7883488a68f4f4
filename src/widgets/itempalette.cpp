#include "widgets/itempalette.h"

#include <QLineEdit>
#include <QScreen>

#include "platform/stacking.h"

namespace wrenfold {

Tpalette_items::Tpalette_items(QLineEdit* target, BlueprintField field)
    : Dialog(target->window()), target_(*target) {
  setWindowModality(Qt::NonModal);
  KeepAboveModalWindows(*this);
  ui_.setupUi(form());
  ui_.tree->Offer(ItemCategories(), FindAnyItemBlueprint, field, target);
  AddButton("Collapse all", [this] { ui_.tree->CollapseAll(); });
  AddCloseButton("Okay");
}

void Tpalette_items::Activate() {
  ui_.tree->CollapseAll();
  show();
  raise();
  activateWindow();
}

QPoint Tpalette_items::Anchor(const QRect&) const {
  const QRect opener = parentWidget()->frameGeometry();
  const QRect desktop = screen()->availableGeometry();
  const int edit = target_.mapToGlobal(target_.rect().center()).x();

  // Where it fits on neither side, it covers the side of the dialog that is away from the edit.
  const bool fitsRight = opener.right() + width() <= desktop.right();
  const bool fitsLeft = opener.left() - width() >= desktop.left();
  const bool goesRight = fitsRight || (!fitsLeft && edit < desktop.center().x());

  const int reach = width() / 2 + fontMetrics().averageCharWidth();
  return {goesRight ? opener.right() + reach : opener.left() - reach, opener.center().y()};
}

}  // namespace wrenfold
