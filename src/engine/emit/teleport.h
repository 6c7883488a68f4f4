#pragma once

#include <optional>
#include <string>

#include "engine/script.h"

namespace wrenfold {

enum class TeleportStyle {
  Plain,
  /// The jump waits while the unsummon effect plays.
  Unsummon,
  /// Never delayed.
  WholeParty,
};

struct Teleport {
  /// The waypoint's tag; nothing for the location that is stored on the PC.
  std::optional<std::string> Waypoint;
  /// Stores the location that the PC leaves.
  bool StoreFirst = false;
  TeleportStyle Style = TeleportStyle::Plain;
};

/// The script stops there if the destination lies in no area.
void EmitTeleport(Script& script, const Teleport& teleport);

}  // namespace wrenfold
