#include "engine/emit/teleport.h"

#include "engine/declarations.h"
#include "engine/emit/visual_effect.h"
#include "engine/lines.h"

namespace wrenfold {
namespace {

constexpr std::string_view kStoredLocation = R"("qx_stored_loc")";
constexpr std::string_view kUnsummon = "VFX_IMP_UNSUMMON";
constexpr int kUnsummonSeconds = 3;

void AssignDestination(Script& script, const std::optional<std::string>& waypoint) {
  DeclareTarget(script);
  DeclareLocation(script);
  if (waypoint) {
    AddStatement(script, "oTarget = GetWaypointByTag({});", Quote(*waypoint));
    AddStatement(script, "lTarget = GetLocation(oTarget);");
  } else {
    AddStatement(script, "lTarget = GetLocalLocation(oPC, {});", kStoredLocation);
  }
}

void StopIfNowhere(Script& script) {
  AddScriptLine(script, "//only do the jump if the location is valid.");
  AddScriptLine(script, "//though not flawless, we just check if it is in a valid area.");
  AddScriptLine(script, "//the script will stop if the location isn't valid - meaning that");
  AddScriptLine(script, "//nothing put after the teleport will fire either.");
  AddScriptLine(script, "//the current location won't be stored, either", true);
  AddStatement(script, "if (GetAreaFromLocation(lTarget)==OBJECT_INVALID) return;");
}

void JumpPC(Script& script, int waitSeconds) {
  AddAction(script, "AssignCommand(oPC, ClearAllActions());");
  AddStatement(script, WrapInDelay("AssignCommand(oPC, ActionJumpToLocation(lTarget));",
                                   script.DelaySeconds + waitSeconds));
}

void JumpParty(Script& script) {
  AddStatement(script, "oTarget=GetFirstFactionMember(oPC, FALSE);");
  AddLine(script, "while (GetIsObjectValid(oTarget))");
  const Deeper inside(script);
  AddLine(script, "{");
  AddStatement(script, "AssignCommand(oTarget, ClearAllActions());");
  AddLine(script, "AssignCommand(oTarget, ActionJumpToLocation(lTarget));");
  AddLine(script, "oTarget=GetNextFactionMember(oPC, FALSE);");
  AddStatement(script, "}");
}

void PlayUnsummon(Script& script) {
  if (script.DelaySeconds == 0) return EmitApplyVisualEffect(script, ObjectRef::PC(), kUnsummon);
  AssignVisualEffect(script, kUnsummon);
  AddAction(script, "ApplyEffectToObject(DURATION_TYPE_INSTANT, eEffect, oPC);");
}

}  // namespace

void EmitTeleport(Script& script, const Teleport& teleport) {
  RequirePC(script);
  AssignDestination(script, teleport.Waypoint);
  StopIfNowhere(script);
  if (teleport.StoreFirst) {
    AddStatement(script, "SetLocalLocation(oPC, {}, GetLocation(oPC));", kStoredLocation);
  }
  switch (teleport.Style) {
    case TeleportStyle::Plain:
      return JumpPC(script, 0);
    case TeleportStyle::Unsummon:
      JumpPC(script, kUnsummonSeconds);
      return PlayUnsummon(script);
    case TeleportStyle::WholeParty:
      return JumpParty(script);
  }
}

}  // namespace wrenfold
