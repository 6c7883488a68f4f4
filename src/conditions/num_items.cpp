#include "conditions/num_items.h"

#include "engine/emit/checks.h"
#include "widgets/controls.h"

namespace wrenfold {

Tnumitems::Tnumitems(Script& script, QWidget* opener)
    : ScriptDialog(script, opener, Buttons::OkayCancel) {
  ui_.setupUi(form());
  ui_.paletteButton->WriteTagInto(ui_.tag);
}

bool Tnumitems::Send() {
  const std::string tag = Typed(ui_.tag);
  const int relation = ui_.relation->currentIndex();
  const int count = ui_.count->value();
  const bool untouched = tag.empty() && relation < 0 && count == 0;
  if (untouched) return true;
  if (tag.empty() || relation < 0) return RunFault();

  EmitItemCountCheck(script(), tag, static_cast<Relation>(relation), count);
  return true;
}

}  // namespace wrenfold
