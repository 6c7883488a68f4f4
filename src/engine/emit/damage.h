#pragma once

#include <optional>
#include <string_view>

#include "engine/objects.h"
#include "engine/script.h"

namespace wrenfold {

enum class DamagePower { Normal, Energy };

struct Damage {
  int Amount = 1;
  /// One of the game's DAMAGE_TYPE_ constants.
  std::string_view Type;
  DamagePower Power = DamagePower::Normal;
  /// The visual effect that goes with it.
  std::optional<std::string_view> Vfx;
};

void EmitDamage(Script& script, const ObjectRef& victim, const Damage& damage);

}  // namespace wrenfold
