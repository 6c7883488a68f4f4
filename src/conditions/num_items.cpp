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
  if (IsUntouched()) return true;
  const std::string tag = Typed(ui_.tag);
  const int relation = ui_.relation->currentIndex();
  if (tag.empty() || relation < 0) return RunFault();

  EmitItemCountCheck(script(), tag, static_cast<Relation>(relation), ui_.count->value());
  return true;
}

}  // namespace wrenfold
