#include "actions/store_info.h"

#include "engine/emit/local_variables.h"
#include "widgets/controls.h"

namespace wrenfold {

Tstoreinfo::Tstoreinfo(Script& script, QWidget* opener)
    : ActionDialog(script, opener, Buttons::MoreExitCancel) {
  ui_.setupUi(form());
  const bool delayed = script.DelaySeconds != 0;
  ui_.delayNotice->setVisible(delayed);
  ui_.values->setDisabled(delayed);
  if (delayed) DisableOkay();
}

bool Tstoreinfo::Send() {
  const infostore info = {
      .GoldName = Typed(ui_.goldname),
      .LevelName = Typed(ui_.levelname),
      .GoldKind = ui_.goldradio->Chosen<InfoKind>(),
      .LevelKind = ui_.levelradio->Chosen<InfoKind>(),
      .GoldOnPC = ui_.goldpc->currentIndex() == 0,
      .LevelOnPC = ui_.levelpc->currentIndex() == 0,
  };
  const bool gold = info.GoldKind != InfoKind::None;
  const bool level = info.LevelKind != InfoKind::None;
  if (!gold && !level) return RunFault();
  if ((gold && info.GoldName.empty()) || (level && info.LevelName.empty())) return RunFault();
  EmitStoreInfo(script(), info);
  return true;
}

}  // namespace wrenfold
