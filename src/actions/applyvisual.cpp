#include "actions/applyvisual.h"

#include "engine/emit/visual_effect.h"
#include "widgets/controls.h"
#include "widgets/object_choice.h"

namespace wrenfold {

Tvfx::Tvfx(Script& script, QWidget* opener)
    : ActionDialog(script, opener, Buttons::MoreExitCancel) {
  ui_.setupUi(form());
  ui_.speaker->setVisible(script.FromConversation);
  ui_.owner->setVisible(!script.FromConversation && !script.UniquePowerScript);
  ui_.uniqueuser->setVisible(script.UniquePowerScript);
  ui_.uniquetarget->setVisible(script.UniquePowerScript);
}

bool Tvfx::Send() {
  const auto vfx = ui_.visual->Chosen();
  if (!vfx) return RunFault("You must choose a visual effect!");
  if (ui_.target->isChecked() && Typed(ui_.tag).empty())
    return RunFault("You must provide a tag for the object");

  const auto targets = ChosenObjects({
      {ui_.pc, ObjectRef::PC()},
      {ui_.speaker, ObjectRef::Owner()},
      {ui_.owner, ObjectRef::Owner()},
      {ui_.target, ui_.tag},
      {ui_.uniqueuser, ObjectRef::ItemUser()},
      {ui_.uniquetarget, ObjectRef::ItemTarget()},
  });
  if (targets.empty()) return RunFault("You must choose a target for the visual effect!");
  for (const ObjectRef& target : targets) EmitApplyVisualEffect(script(), target, *vfx);
  return true;
}

}  // namespace wrenfold
