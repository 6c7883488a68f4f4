#pragma once

#include "ui_cutscene.h"
#include "widgets/script_dialog.h"

namespace wrenfold {

/// Leaves the delay set, so that it holds for the next dialog too.
class Tcutscene : public ScriptDialog {
 public:
  Tcutscene(Script& script, QWidget* opener);

 private:
  bool Send() override;

  Ui::Tcutscene ui_;
};

}  // namespace wrenfold
