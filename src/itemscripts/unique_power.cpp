#include "itemscripts/unique_power.h"

#include "engine/emit/item_prologue.h"
#include "widgets/controls.h"

namespace wrenfold {

Tuniquepower::Tuniquepower(Script& script, QWidget* opener)
    : ScriptDialog(script, opener, Buttons::Own) {
  ui_.setupUi(form());
  EnableWhileChecked(ui_.sendMessage, {ui_.message});
  AddCloseButton("Continue making script");
}

bool Tuniquepower::Send() {
  const UseRestrictions restrictions = {
      .DMOnly = ui_.dmonly->isChecked(),
      .OnPC = ui_.onPC->isChecked(),
      .OnCreature = ui_.onCreature->isChecked(),
      .OnPlaceable = ui_.onPlaceable->isChecked(),
      .OnDoor = ui_.onDoor->isChecked(),
      .OnLocation = ui_.onLocation->isChecked(),
      .NotInCombat = ui_.notInCombat->isChecked(),
      .Message = TypedIfChecked(ui_.sendMessage, ui_.message),
  };
  AddDMOnlyLines(script(), restrictions);
  return true;
}

}  // namespace wrenfold
