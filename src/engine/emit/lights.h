#pragma once

#include "engine/objects.h"
#include "engine/script.h"

namespace wrenfold {

enum class LightSwitch { Toggle, On, Off };

void EmitLights(Script& script, const ObjectRef& placeable, LightSwitch choice);

/// For the area of the placeable that `EmitLights` has left in `oTarget`.
void EmitRecomputeLighting(Script& script);

}  // namespace wrenfold
