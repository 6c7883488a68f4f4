#include "conditions/gold_int.h"

#include "engine/emit/checks.h"

namespace wrenfold {

Tgoldint::Tgoldint(Script& script, QWidget* opener)
    : ScriptDialog(script, opener, Buttons::OkayCancel) {
  ui_.setupUi(form());
}

bool Tgoldint::Send() {
  const bool wholeParty = ui_.whose->currentIndex() == 1;
  const auto relation = ui_.relation->currentIndex() == 0 ? Relation::AtLeast : Relation::LessThan;
  EmitGoldCheck(script(), wholeParty, relation, ui_.gold->value());
  return true;
}

}  // namespace wrenfold
