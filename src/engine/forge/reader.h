#pragma once

#include <string_view>
#include <variant>

#include "engine/forge/recipes.h"

namespace wrenfold {

enum class ForgeFault { NotAForgeScript, DamagedRecipe };

/// Reads back what `EmitForgeScript` wrote: all of its recipes, or none. Any text is safe to pass.
std::variant<Forge, ForgeFault> ReadForgeScript(std::string_view text);

}  // namespace wrenfold
