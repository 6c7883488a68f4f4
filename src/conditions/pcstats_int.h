#pragma once

#include <vector>

#include "conditions/stat.h"
#include "ui_pcstats_int.h"
#include "widgets/script_dialog.h"

namespace wrenfold {

/// Asks about one stat after another. Each step is written as the user leaves it.
class Tpcstats : public ScriptDialog {
 public:
  /// `steps` must not be empty.
  Tpcstats(Script& script, QWidget* opener, std::vector<Stat> steps);

 private:
  void FillLists();
  void MakeCurrentVisible();
  bool OnLastStep() const { return step_ + 1 == steps_.size(); }
  void LeaveStep();

  /// Writes the current step.
  bool Send() override;

  Ui::Tpcstats ui_;
  QPushButton* leaveButton_;
  std::vector<Stat> steps_;
  size_t step_ = 0;
};

}  // namespace wrenfold
