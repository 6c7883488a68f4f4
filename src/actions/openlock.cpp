#include "actions/openlock.h"

#include "widgets/controls.h"
#include "widgets/object_choice.h"

namespace wrenfold {

Tlockopen::Tlockopen(Script& script, QWidget* opener)
    : ActionDialog(script, opener, Buttons::OkayCancel) {
  ui_.setupUi(form());
  ui_.unique->setVisible(script.UniquePowerScript);
  ui_.owner->setVisible(!script.UniquePowerScript);
  DisableWhileAnyChecked({ui_.unique, ui_.owner}, ui_.tag);
  for (QCheckBox* opening : {ui_.unlock, ui_.opendoor}) {
    for (QCheckBox* shutting : {ui_.lock, ui_.closedoor}) ExcludeEachOther({opening, shutting});
  }
}

bool Tlockopen::Send() {
  const auto object = ChosenObject({
      {ui_.unique, ObjectRef::ItemTarget()},
      {ui_.owner, ObjectRef::Owner()},
      {nullptr, ui_.tag},
  });
  if (!object || !AnyChecked({ui_.unlock, ui_.opendoor, ui_.lock, ui_.closedoor}))
    return RunFault();
  EmitLockOrDoor(script(), *object, ChosenLock(), ChosenDoor());
  return true;
}

LockMode Tlockopen::ChosenLock() const {
  if (ui_.unlock->isChecked()) return LockMode::Unlock;
  return ui_.lock->isChecked() ? LockMode::Lock : LockMode::None;
}

DoorMode Tlockopen::ChosenDoor() const {
  if (ui_.opendoor->isChecked()) return DoorMode::Open;
  return ui_.closedoor->isChecked() ? DoorMode::Close : DoorMode::None;
}

}  // namespace wrenfold
