#include "actions/subrace_deity.h"

#include "engine/emit/social.h"
#include "widgets/controls.h"

namespace wrenfold {

Tsubrace_deity::Tsubrace_deity(Script& script, QWidget* opener)
    : ActionDialog(script, opener, Buttons::OkayCancel) {
  ui_.setupUi(form());
  ui_.uniqueradio->setVisible(script.UniquePowerScript);
  EnableWhileChecked(ui_.setSubrace, {ui_.subrace});
  EnableWhileChecked(ui_.setDeity, {ui_.deity});
}

bool Tsubrace_deity::Send() {
  const auto subrace = TypedIfChecked(ui_.setSubrace, ui_.subrace);
  const auto deity = TypedIfChecked(ui_.setDeity, ui_.deity);
  if (!subrace && !deity) return RunFault();
  BindPC(/*toItemUser=*/ui_.uniqueradio->currentIndex() == 1);
  EmitSetSubraceDeity(script(), subrace, deity);
  return true;
}

}  // namespace wrenfold
