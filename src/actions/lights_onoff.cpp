#include "actions/lights_onoff.h"

#include "engine/emit/lights.h"
#include "widgets/controls.h"
#include "widgets/object_choice.h"

namespace wrenfold {

Tlights::Tlights(Script& script, QWidget* opener)
    : ActionDialog(script, opener, Buttons::MoreExitCancel) {
  ui_.setupUi(form());
  ui_.oself->setVisible(!script.UniquePowerScript);
  ui_.unique->setVisible(script.UniquePowerScript);
  DisableWhileAnyChecked({ui_.oself, ui_.unique}, ui_.lighttag);
}

bool Tlights::Send() {
  const auto placeable = ChosenObject({
      {ui_.oself, ObjectRef::Owner()},
      {ui_.unique, ObjectRef::ItemTarget()},
      {nullptr, ui_.lighttag},
  });
  if (!placeable) return RunFault("You must designate a light to turn on or off!");
  EmitLights(script(), *placeable, ui_.lightchoice->Chosen<LightSwitch>());
  lightsChanged_ = true;
  return true;
}

void Tlights::Finish() {
  // Before the delay is used up: the lighting must not be recomputed ahead of the lights.
  if (lightsChanged_) EmitRecomputeLighting(script());
  ActionDialog::Finish();
}

}  // namespace wrenfold
