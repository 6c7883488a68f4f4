#include "widgets/script_dialog.h"

#include <QPushButton>

#include "widgets/warning_panel.h"

namespace wrenfold {

ScriptDialog::ScriptDialog(Script& script, QWidget* opener, Buttons buttons)
    : Dialog(opener), script_(script) {
  if (buttons == Buttons::Own) return;
  const bool repeats = buttons == Buttons::MoreExitCancel;
  if (repeats) okayButtons_ << AddButton("Okay - and more!", [this] { SendAndClear(); });
  okayButtons_ << AddMainButton(repeats ? "Okay - exit!" : "Okay", [this] { SendAndClose(); });
  AddButton("Cancel", [this] { reject(); });
}

void ScriptDialog::ClearForm() { ClearPanel(*form()); }

void ScriptDialog::SendAndClear() {
  if (Send()) {
    warningPanel().Dismiss();
    ClearForm();
    FocusFirstControl();
  }
  emit ScriptChanged();
}

void ScriptDialog::SendAndClose() {
  if (Send()) {
    accept();
  } else {
    emit ScriptChanged();
  }
}

void ScriptDialog::DisableOkay() {
  for (QPushButton* button : okayButtons_) button->setEnabled(false);
}

void ScriptDialog::Prepare() { defaults_.Record(*form()); }

}  // namespace wrenfold
