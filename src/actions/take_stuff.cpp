#include "actions/take_stuff.h"

#include "engine/emit/give_take.h"
#include "widgets/controls.h"

namespace wrenfold {

Ttakestuff::Ttakestuff(Script& script, QWidget* opener)
    : ActionDialog(script, opener, Buttons::MoreExitCancel) {
  ui_.setupUi(form());
  ui_.paletteButton->WriteTagInto(ui_.tagtake);
  ui_.uniquepanel->setVisible(script.UniquePowerScript);
  KeepOnClear(ui_.uniquepanel);
}

bool Ttakestuff::Send() {
  BindPC(/*toItemUser=*/ui_.uniquepanel->currentIndex() == 0);
  const itemXPstruct stuff = {
      .ItemRef = Typed(ui_.tagtake),
      .XP = ui_.XPtake->value(),
      .Gold = ui_.goldtake->value(),
      .WholeParty = ui_.xpparty->currentIndex() == 1,
      .AllGold = ui_.allgold->isChecked(),
  };
  if (stuff.IsNothing()) return RunFault("You've chosen nothing to take!");
  EmitTakeStuff(script(), stuff);
  return true;
}

}  // namespace wrenfold
