#include "conditions/chooseif.h"

namespace wrenfold {

Tifchoose::Tifchoose(Script& script, QWidget* opener, Branch branch)
    : ScriptDialog(script, opener, Buttons::OkayCancel), branch_(branch) {
  ui_.setupUi(form());
  ui_.condition->AskForIf();
  if (branch == Branch::If && InDieChain(script)) ui_.condition->RefuseDieRoll();
  if (const auto faces = ContinuedDie(script, branch)) ui_.condition->LockDie(*faces);
}

bool Tifchoose::Send() {
  const auto write = [this](const Oncecheck& check) { EmitIfCondition(script(), check, branch_); };
  return ui_.condition->Submit(write) || RunFault();
}

}  // namespace wrenfold
