#include "conditions/other_restrict.h"

#include "engine/emit/guards.h"
#include "widgets/controls.h"

namespace wrenfold {

Totherrestrictions::Totherrestrictions(Script& script, QWidget* opener)
    : ScriptDialog(script, opener, Buttons::MoreExitCancel) {
  ui_.setupUi(form());
  ui_.condition->AskForGuard();
  KeepOnClear(ui_.unsatisfy);
  KeepOnClear(ui_.badtext);
}

bool Totherrestrictions::Send() {
  const Denial denial = {ui_.unsatisfy->Chosen<DenyAction>(), Typed(ui_.badtext)};
  const auto write = [&](const Oncecheck& check) { EmitRestrictionGuard(script(), check, denial); };
  return ui_.condition->Submit(write) || RunFault();
}

}  // namespace wrenfold
