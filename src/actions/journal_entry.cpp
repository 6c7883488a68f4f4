#include "actions/journal_entry.h"

#include "engine/emit/social.h"
#include "widgets/controls.h"

namespace wrenfold {

Tentryupdate::Tentryupdate(Script& script, QWidget* opener)
    : ActionDialog(script, opener, Buttons::OkayCancel) {
  ui_.setupUi(form());
  ui_.uniqueradio->setVisible(script.UniquePowerScript);
}

bool Tentryupdate::Send() {
  const JournalEntry entry = {
      .Tag = Typed(ui_.journaltag),
      .ID = ui_.entryID->value(),
      .Scope = ui_.scope->Chosen<JournalScope>(),
      .Override = ui_.allowOverride->isChecked(),
  };
  if (entry.Tag.empty()) return RunFault("You must provide the journal entry tag!");
  BindPC(/*toItemUser=*/ui_.uniqueradio->currentIndex() == 1);
  EmitJournalEntry(script(), entry);
  return true;
}

}  // namespace wrenfold
