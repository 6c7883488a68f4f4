#include "actions/give_item.h"

#include "engine/emit/give_take.h"
#include "widgets/controls.h"
#include "widgets/object_choice.h"

namespace wrenfold {

Tgiveitem::Tgiveitem(Script& script, QWidget* opener)
    : ActionDialog(script, opener, Buttons::MoreExitCancel) {
  ui_.setupUi(form());
  ui_.paletteButton->WriteResRefInto(ui_.resrefgive);
  ui_.unique->setVisible(script.UniquePowerScript);
  ui_.owner->setVisible(!script.UniquePowerScript);
  DisableWhileAnyChecked({ui_.unique, ui_.owner}, ui_.onobject);
}

bool Tgiveitem::Send() {
  const itemXPstruct item = {.ItemRef = Typed(ui_.resrefgive)};
  const auto receiver = ChosenObject({
      {ui_.unique, ObjectRef::PC()},
      {ui_.owner, ObjectRef::Owner()},
      {nullptr, ui_.onobject},
  });
  if (item.IsNothing() || !receiver) return RunFault("You must provide more info!");
  if (ui_.unique->isChecked()) EmitPCIsActivatedTarget(script());
  EmitGiveRewards(script(), item, *receiver);
  return true;
}

}  // namespace wrenfold
