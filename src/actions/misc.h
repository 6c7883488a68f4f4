#pragma once

#include "engine/emit/misc.h"
#include "ui_misc.h"
#include "widgets/script_dialog.h"

namespace wrenfold {

/// Leaves the delay set, so that it holds for the next dialog too.
class Tmisc : public ScriptDialog {
 public:
  Tmisc(Script& script, QWidget* opener);

 private:
  bool Send() override;
  /// Nothing if the choices are incomplete.
  std::optional<Facing> ChosenFacing() const;

  Ui::Tmisc ui_;
};

}  // namespace wrenfold
