#pragma once

#include <QWidget>
#include <functional>

#include "engine/condition.h"
#include "ui_condition_form.h"

namespace wrenfold {

/// The list of the kinds of condition, and a panel for each. A choice shows its panel and locks the
/// list.
class ConditionForm : public QWidget {
 public:
  explicit ConditionForm(QWidget* parent = nullptr);

  // The dialog calls one of these two, which settles the kinds on offer and their words.
  void AskForIf();
  void AskForGuard();

  /// A die roll can only be a roll of this die.
  void LockDie(int faces);
  /// Choosing a die roll shows a warning in place of its panel.
  void RefuseDieRoll() { dieRollRefused_ = true; }

  /// Hands the condition on, if a kind is chosen. Returns false if it is incomplete; the user may
  /// then complete it, or choose another kind.
  bool Submit(const std::function<void(const Oncecheck&)>& emitter);

 private:
  bool KindChosen() const { return ui_.kind->currentIndex() >= 0; }
  void ShowChosenKind();
  void LimitRollToDie();

  Ui::ConditionForm ui_;
  bool dieRollRefused_ = false;
};

}  // namespace wrenfold
