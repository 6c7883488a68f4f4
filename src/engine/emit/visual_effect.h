#pragma once

#include <string_view>

#include "engine/objects.h"
#include "engine/script.h"

// A `vfx` is one of the game's VFX_ constants.
namespace wrenfold {

/// Declares `eEffect` and stores the visual effect in it, so that only its application is delayed.
void AssignVisualEffect(Script& script, std::string_view vfx);

/// `halfSecond` gives a new object time to appear; a delay of the user's replaces it.
void EmitApplyVisualEffect(Script& script, const ObjectRef& target, std::string_view vfx,
                           bool halfSecond = false);

}  // namespace wrenfold
