#pragma once

#include "engine/objects.h"
#include "engine/script.h"

namespace wrenfold {

enum class LockMode { None, Unlock, Lock };
enum class DoorMode { None, Open, Close };

void EmitLockOrDoor(Script& script, const ObjectRef& object, LockMode lock, DoorMode door);

}  // namespace wrenfold
