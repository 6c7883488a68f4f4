#include "conditions/iffollower.h"

#include "engine/emit/guards.h"
#include "ui_iffollower.h"

namespace wrenfold {

Tfollowers::Tfollowers(Script& script, QWidget* opener) : Dialog(opener) {
  Ui::Tfollowers ui;
  ui.setupUi(form());
  connect(ui.followerKill, &RadioGroup::Picked, this, [this, &script](int item) {
    EmitKillerGuard(script, /*creditMaster=*/item == 0);
    accept();
  });
}

}  // namespace wrenfold
