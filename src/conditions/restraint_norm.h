#pragma once

#include "engine/script.h"
#include "ui_restraint_norm.h"
#include "widgets/dialog.h"

namespace wrenfold {

/// Asks whether a normal script runs always, only once, or under other restrictions.
class Trestraint : public Dialog {
 public:
  Trestraint(Script& script, QWidget* opener);

  bool WantsOtherRestrictions() const;

 private:
  void Answer(bool restricted);
  void Restrict();

  Script& script_;
  Ui::Trestraint ui_;
};

}  // namespace wrenfold
