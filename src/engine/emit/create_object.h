#pragma once

#include <string>
#include <string_view>

#include "engine/script.h"

namespace wrenfold {

enum class SpawnType { Creature, Placeable };

enum class SpawnPlace { Waypoint, NextToPC, TargetedLocation };

struct Spawn {
  SpawnType Type;
  std::string ResRef;
  SpawnPlace Place;
  /// Read only for `SpawnPlace::Waypoint`.
  std::string WaypointTag;
};

/// Finds the place at once, into `lTarget`. The new object is `ObjectRef::Spawn()`, unless its
/// creation is delayed: then the script has no hold on it.
void EmitCreateObject(Script& script, const Spawn& spawn);

/// Shows the VFX_ constant on what `EmitCreateObject` has just created, or on its place.
void EmitSpawnVisualEffect(Script& script, std::string_view vfx);

}  // namespace wrenfold
