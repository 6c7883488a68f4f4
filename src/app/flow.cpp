#include "app/flow.h"

#include "widgets/script_dialog.h"

namespace wrenfold {

QWidget* Flow::Top() const { return dialogs_.isEmpty() ? &mainWindow_ : dialogs_.last(); }

void Flow::Push(Dialog* dialog) {
  dialogs_ << dialog;
  connect(dialog, &Dialog::Closed, this, [this, dialog] { Pop(dialog); });
  if (auto* writer = qobject_cast<ScriptDialog*>(dialog)) {
    connect(writer, &ScriptDialog::ScriptChanged, this, &Flow::ScriptChanged);
  }
  dialog->show();
  HandOver();
}

void Flow::Pop(Dialog* dialog) {
  dialogs_.removeOne(dialog);
  HandOver();
}

void Flow::HandOver() {
  script_.ClosingLinesLifted = !dialogs_.isEmpty();
  emit ScriptChanged();
  Top()->activateWindow();
  if (dialogs_.isEmpty()) {
    emit MainWindowActivated();
  } else {
    dialogs_.last()->Activate();
  }
}

}  // namespace wrenfold
