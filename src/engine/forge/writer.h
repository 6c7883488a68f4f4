#pragma once

#include "engine/forge/recipes.h"
#include "engine/script.h"

namespace wrenfold {

/// Replaces the whole script. A recipe without a resref is left out.
void EmitForgeScript(Script& script, const Forge& forge);

}  // namespace wrenfold
