#include "engine/emit/lock_door.h"

#include "engine/lines.h"

namespace wrenfold {

void EmitLockOrDoor(Script& script, const ObjectRef& object, LockMode lock, DoorMode door) {
  AssignTarget(script, object);
  if (lock == LockMode::Unlock) AddAction(script, "SetLocked(oTarget, FALSE);");
  if (door == DoorMode::Open) AddAction(script, "AssignCommand(oTarget, ActionOpenDoor(oTarget));");
  if (door == DoorMode::Close)
    AddAction(script, "AssignCommand(oTarget, ActionCloseDoor(oTarget));");
  if (lock == LockMode::Lock) AddAction(script, "SetLocked(oTarget, TRUE);");
}

}  // namespace wrenfold
