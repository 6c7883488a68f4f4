#pragma once

#include <optional>

#include "engine/emit/actionqueue.h"
#include "ui_actionqueue.h"
#include "widgets/action_dialog.h"

namespace wrenfold {

/// Writes one queue, an action with each Okay. The first action fixes the subject.
class Tqueue : public ActionDialog {
 public:
  Tqueue(Script& script, QWidget* opener);

 private:
  bool Send() override;

  void RefuseDelay();
  /// Shows the panel that the chosen action needs, and locks the choice.
  void ShowInputPanel();

  /// Null while the list shows its prompt.
  const QueueAction* ChosenAction() const;
  /// Nothing if the panel's input is incomplete.
  std::optional<QueueArgument> ChosenArgument(QueueInput input) const;

  Ui::Tqueue ui_;
  std::optional<ActionQueue> queue_;
};

}  // namespace wrenfold
