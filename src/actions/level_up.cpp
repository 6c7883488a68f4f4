#include "actions/level_up.h"

#include "engine/emit/companion.h"
#include "engine/game/character.h"
#include "widgets/controls.h"

namespace wrenfold {

Tlevelup::Tlevelup(Script& script, QWidget* opener)
    : ScriptDialog(script, opener, Buttons::OkayCancel) {
  ui_.setupUi(form());
  ExcludeEachOther({ui_.toPCLevel, ui_.byLevels});
  for (const GameConstant& row : Classes()) ui_.package->addItem(ToQString(row.Constant));
}

bool Tlevelup::Send() {
  if (!AnyChecked({ui_.toPCLevel, ui_.byLevels})) return RunFault("Insufficient data provided.");
  LevelUp levelUp = {.Levels = NumberIfChecked(ui_.byLevels, ui_.levels)};
  if (const int row = ui_.package->currentIndex(); row > 0) {
    levelUp.Class = Classes()[row - 1].Constant;
  }
  EmitLevelUpHenchman(script(), levelUp);
  return true;
}

}  // namespace wrenfold
