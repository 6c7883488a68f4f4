#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/game/constant.h"
#include "engine/objects.h"
#include "engine/script.h"

namespace wrenfold {

ConstantTable Weathers();

/// The constant for a listed or a typed weather; nothing if the text cannot name one.
std::optional<std::string> WeatherConstant(std::string_view text);

/// Who turns to face what.
struct Facing {
  std::optional<ObjectRef> Target;
  bool PCTurns = false;
  std::optional<ObjectRef> TurningNPC;
  /// In place of the target.
  bool NPCFacesPC = false;

  /// Somebody turns, and whoever turns has something to face.
  bool IsComplete() const;
};

void EmitRevealMap(Script& script);
void EmitWeather(Script& script, std::string_view weatherConstant);
void EmitFacing(Script& script, const Facing& facing);

}  // namespace wrenfold
