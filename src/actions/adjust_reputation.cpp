#include "actions/adjust_reputation.h"

#include "engine/emit/social.h"
#include "widgets/controls.h"
#include "widgets/object_choice.h"

namespace wrenfold {

Trepadjust::Trepadjust(Script& script, QWidget* opener)
    : ActionDialog(script, opener, Buttons::OkayCancel) {
  ui_.setupUi(form());
  ui_.uniquelabel->setVisible(script.UniquePowerScript);
  ui_.uniquenotice->setVisible(script.UniquePowerScript);
  ui_.owner->setVisible(!script.UniquePowerScript && !script.FromConversation);
  DisableWhileAnyChecked({ui_.uniquelabel, ui_.owner}, ui_.npctag);

  if (script.UniquePowerScript) {
    ui_.npctagLabel->setText(ui_.npctagLabel->text().replace("PC's", "activator's"));
    ui_.npctag->setAccessibleName(ui_.npctagLabel->text());
  }
  if (script.FromConversation) {
    ui_.npctag->setText("This will be the NPC speaker");
    ui_.nonconvpanel->setEnabled(false);
  }
}

bool Trepadjust::Send() {
  const auto member = ChosenMember();
  if (!member || ui_.amount->value() == 0) {
    return RunFault(
        "You must give info on who is to view the PC's faction differently!\n"
        "The reputation adjustment must be different from 0!");
  }
  // For the item's target the emitter binds the PC.
  if (member != ObjectRef::ItemTarget()) EmitPCIsItemActivator(script());
  EmitAdjustReputation(script(), *member, ui_.amount->value());
  return true;
}

std::optional<ObjectRef> Trepadjust::ChosenMember() const {
  if (script().FromConversation) return ObjectRef::Owner();
  return ChosenObject({
      {ui_.owner, ObjectRef::Owner()},
      {ui_.uniquelabel, ObjectRef::ItemTarget()},
      {nullptr, ui_.npctag},
  });
}

}  // namespace wrenfold
