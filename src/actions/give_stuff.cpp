#include "actions/give_stuff.h"

#include "engine/emit/give_take.h"
#include "widgets/controls.h"

namespace wrenfold {

Tgivestuff::Tgivestuff(Script& script, QWidget* opener)
    : ActionDialog(script, opener, Buttons::MoreExitCancel) {
  ui_.setupUi(form());
  ui_.paletteButton->WriteResRefInto(ui_.resrefgive);
  ui_.uniquepanel->setVisible(script.UniquePowerScript);
  KeepOnClear(ui_.uniquepanel);
}

bool Tgivestuff::Send() {
  BindPC(/*toItemUser=*/ui_.uniquepanel->currentIndex() == 0);
  const itemXPstruct reward = {
      .ItemRef = Typed(ui_.resrefgive),
      .XP = ui_.XPgive->value(),
      .Gold = ui_.goldgive->value(),
      .WholeParty = ui_.xpparty->currentIndex() == 1,
  };
  if (reward.IsNothing()) return RunFault("You've chosen nothing to give!");
  EmitGiveRewards(script(), reward, ObjectRef::PC());
  return true;
}

}  // namespace wrenfold
