#include "conditions/item_int.h"

#include "engine/emit/checks.h"
#include "engine/game/character.h"
#include "widgets/controls.h"

namespace wrenfold {

Titemint::Titemint(Script& script, QWidget* opener)
    : ScriptDialog(script, opener, Buttons::OkayCancel) {
  ui_.setupUi(form());
  ui_.paletteButton->WriteTagInto(ui_.tag);
  ui_.slot->addItems(Names(InventorySlots()));
  EnableWhileChecked(ui_.equipped, {ui_.slot});
  DisableWhileAnyChecked({ui_.equipped}, ui_.holder);
}

bool Titemint::Send() {
  if (IsUntouched()) return true;
  const std::string tag = Typed(ui_.tag);
  if (tag.empty()) return RunFault();

  if (ui_.equipped->isChecked()) {
    EmitEquippedCheck(script(), tag, InventorySlots()[ui_.slot->currentIndex()].Constant);
  } else {
    EmitItemCheck(script(), tag, /*wholeParty=*/ui_.holder->currentIndex() == 1);
  }
  return true;
}

}  // namespace wrenfold
