#include "conditions/random_int.h"

#include "engine/emit/checks.h"

namespace wrenfold {

TRandomint::TRandomint(Script& script, QWidget* opener)
    : ScriptDialog(script, opener, Buttons::OkayCancel) {
  ui_.setupUi(form());
}

bool TRandomint::Send() {
  EmitRandomCheck(script(), ui_.percent->value());
  return true;
}

}  // namespace wrenfold
