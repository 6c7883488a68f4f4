#include "itemscripts/acquire_item.h"

#include "engine/emit/item_prologue.h"

namespace wrenfold {

Tacquire::Tacquire(Script& script, QWidget* opener) : ScriptDialog(script, opener, Buttons::Own) {
  ui_.setupUi(form());
  AddMainButton("Continue making script", [this] { SendAndClose(); });
}

bool Tacquire::Send() {
  EmitAcquirePrologue(script(), ui_.itemEvent->Chosen<ItemEvent>(),
                      ui_.howOften->Chosen<HowOften>());
  return true;
}

}  // namespace wrenfold
