#pragma once

#include "engine/emit/companion.h"
#include "ui_companion.h"
#include "widgets/action_dialog.h"

namespace wrenfold {

class Tcompanion : public ActionDialog {
  Q_OBJECT

 public:
  Tcompanion(Script& script, QWidget* opener);

 signals:
  void LevelUpRequested();

 private:
  bool Send() override;

  void LinkBoxes();
  void CheckAllForNuke();

  bool ChoseAnAction() const;
  /// The first control that a checked box needs, and that is not filled in. Null if there is none.
  QWidget* FirstGap() const;
  CompanionActions ChosenActions() const;

  Ui::Tcompanion ui_;
};

}  // namespace wrenfold
