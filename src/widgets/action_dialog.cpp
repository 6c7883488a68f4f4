#include "widgets/action_dialog.h"

#include "engine/objects.h"

namespace wrenfold {

ActionDialog::ActionDialog(Script& script, QWidget* opener, Buttons buttons)
    : ScriptDialog(script, opener, buttons) {
  if (buttons != Buttons::MoreExitCancel) return;
  SetFootnote(
      "Create your event, then click Okay - and more! to create another event, or Okay - exit! to "
      "make this the last of this event type. Pressing cancel will not clear out events already "
      "made - nothing will.");
}

void ActionDialog::BindPC(bool toItemUser) {
  if (toItemUser) {
    EmitPCIsItemActivator(script());
  } else {
    EmitPCIsActivatedTarget(script());
  }
}

void ActionDialog::Finish() { script().DelaySeconds = 0; }

}  // namespace wrenfold
