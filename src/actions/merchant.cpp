#include "actions/merchant.h"

#include "engine/emit/social.h"
#include "widgets/controls.h"

namespace wrenfold {

Tmerchant::Tmerchant(Script& script, QWidget* opener)
    : ActionDialog(script, opener, Buttons::OkayCancel) {
  ui_.setupUi(form());
  ui_.uniqueradio->setVisible(script.UniquePowerScript);
}

bool Tmerchant::Send() {
  BindPC(/*toItemUser=*/ui_.uniqueradio->currentIndex() == 0);
  const Store store = {
      .Tag = Typed(ui_.store),
      .MarkUp = ui_.markup->value(),
      .MarkDown = ui_.markdown->value(),
      .Appraise = ui_.appraise->isChecked(),
  };
  if (store.Tag.empty()) return RunFault("You must provide a tag for the store!");
  EmitOpenStore(script(), store);
  return true;
}

}  // namespace wrenfold
