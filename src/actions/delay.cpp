#include "actions/delay.h"

namespace wrenfold {

Tdelaycommand::Tdelaycommand(Script& script, QWidget* opener)
    : ScriptDialog(script, opener, Buttons::OkayCancel) {
  ui_.setupUi(form());
  if (script.DelaySeconds != 0) ui_.seconds->setValue(script.DelaySeconds);
  ui_.seconds->selectAll();
}

bool Tdelaycommand::Send() {
  script().DelaySeconds = ui_.seconds->value();
  return true;
}

}  // namespace wrenfold
