#pragma once

#include <optional>
#include <string_view>

#include "engine/objects.h"
#include "engine/script.h"

namespace wrenfold {

/// One of the game's effect functions, with those arguments that it takes.
struct Effect {
  std::string_view Function;
  std::optional<std::string_view> Constant = std::nullopt;
  std::optional<int> Amount = std::nullopt;
};

/// Without `seconds` the effect is permanent.
void EmitApplyEffect(Script& script, const ObjectRef& target, const Effect& effect,
                     std::optional<int> seconds);

}  // namespace wrenfold
