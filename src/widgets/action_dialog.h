#pragma once

#include "widgets/script_dialog.h"

namespace wrenfold {

/// A dialog of the action chooser. Closing it, in whatever way, uses the delay up.
class ActionDialog : public ScriptDialog {
 public:
  ActionDialog(Script& script, QWidget* opener, Buttons buttons);

 protected:
  /// In an item activation script, says who the PC is. Other scripts know that already.
  void BindPC(bool toItemUser);

  void Finish() override;
};

}  // namespace wrenfold
