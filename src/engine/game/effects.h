#pragma once

#include "engine/game/constant.h"

namespace wrenfold {

/// What the user has to say about an effect besides its name.
enum class EffectInput { None, Percent, Number, Ability, Polymorph };

struct EffectKind {
  std::string_view Name;
  /// The game's function that creates the effect.
  std::string_view Function;
  EffectInput Input;
};

std::span<const EffectKind> Effects();

/// The constants alone: the list shows them as they are.
std::span<const std::string_view> Polymorphs();

ConstantTable DamageTypes();

}  // namespace wrenfold
