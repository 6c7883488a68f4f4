#include "engine/emit/create_object.h"

#include "engine/declarations.h"
#include "engine/emit/visual_effect.h"
#include "engine/lines.h"
#include "engine/objects.h"

namespace wrenfold {
namespace {

void AssignLocation(Script& script, const Spawn& spawn) {
  if (spawn.Place == SpawnPlace::TargetedLocation) {
    return AddStatement(script, "lTarget = GetItemActivatedTargetLocation();");
  }
  if (spawn.Place == SpawnPlace::Waypoint) {
    AddStatement(script, "oTarget = GetWaypointByTag({});", Quote(spawn.WaypointTag));
  } else {
    AssignTarget(script, ObjectRef::PC());
  }
  AddStatement(script, "lTarget = GetLocation(oTarget);");
}

}  // namespace

void EmitCreateObject(Script& script, const Spawn& spawn) {
  const bool delayed = script.DelaySeconds != 0;
  DeclareTarget(script);
  if (!delayed) DeclareSpawn(script);
  DeclareLocation(script);
  EmitPCIsItemActivator(script);
  AssignLocation(script, spawn);

  if (delayed) EmitIncludeLuskan(script);
  AddAction(script, "{}({}, {}, lTarget);", delayed ? "CreateObjectVoid" : "oSpawn = CreateObject",
            spawn.Type == SpawnType::Creature ? "OBJECT_TYPE_CREATURE" : "OBJECT_TYPE_PLACEABLE",
            Quote(spawn.ResRef));
}

void EmitSpawnVisualEffect(Script& script, std::string_view vfx) {
  if (script.DelaySeconds == 0) {
    EmitApplyVisualEffect(script, ObjectRef::Spawn(), vfx, /*halfSecond=*/true);
  } else {
    AssignVisualEffect(script, vfx);
    AddAction(script, "ApplyEffectAtLocation(DURATION_TYPE_INSTANT, eEffect, lTarget);");
  }
}

}  // namespace wrenfold
