#include "actions/destroyobject.h"

#include "engine/emit/destroy.h"
#include "widgets/object_choice.h"

namespace wrenfold {

Tdestroyobj::Tdestroyobj(Script& script, QWidget* opener)
    : ActionDialog(script, opener, Buttons::MoreExitCancel) {
  ui_.setupUi(form());
  ui_.speaker->setVisible(script.FromConversation);
  ui_.owner->setVisible(!script.FromConversation && !script.UniquePowerScript);
  ui_.uniquecheck->setVisible(script.UniquePowerScript);
}

bool Tdestroyobj::Send() {
  const auto objects = ChosenObjects({
      {ui_.target, ui_.tag},
      {ui_.speaker, ObjectRef::Owner()},
      {ui_.owner, ObjectRef::Owner()},
      {ui_.uniquecheck, ObjectRef::ItemTarget()},
  });
  if (objects.empty()) return RunFault("You must choose an object to be destroyed!");
  for (const ObjectRef& object : objects) EmitDestroyObject(script(), object, ui_.visual->Chosen());
  return true;
}

}  // namespace wrenfold
