#include "actions/adjust_alignment.h"

#include "engine/emit/social.h"
#include "widgets/controls.h"

namespace wrenfold {

Tadjalignment::Tadjalignment(Script& script, QWidget* opener)
    : ActionDialog(script, opener, Buttons::OkayCancel) {
  ui_.setupUi(form());
  ui_.direction->setItems(Names(AlignmentDirections()));
  ui_.uniqueradio->setVisible(script.UniquePowerScript);
}

bool Tadjalignment::Send() {
  BindPC(/*toItemUser=*/ui_.uniqueradio->currentIndex() == 0);
  EmitAdjustAlignment(script(), AlignmentDirections()[ui_.direction->currentIndex()],
                      ui_.amount->value());
  return true;
}

}  // namespace wrenfold
