#include "conditions/journal_int.h"

#include "engine/emit/guards.h"

namespace wrenfold {

Tjournalsint::Tjournalsint(Script& script, QWidget* opener)
    : ScriptDialog(script, opener, Buttons::OkayCancel) {
  ui_.setupUi(form());
}

bool Tjournalsint::Send() {
  if (!ui_.journalint->AnythingTyped()) return true;
  const auto journal = ui_.journalint->Chosen();
  if (!journal) return RunFault();
  EmitJournalGuard(script(), *journal);
  return true;
}

}  // namespace wrenfold
