#include "engine/emit/lights.h"

#include "engine/lines.h"

namespace wrenfold {
namespace {

void EmitLightOn(Script& script) {
  AddAction(script, "AssignCommand(oTarget, PlayAnimation(ANIMATION_PLACEABLE_ACTIVATE));");
  AddAction(script, "SetPlaceableIllumination (oTarget, TRUE);");
}

void EmitLightOff(Script& script) {
  AddAction(script, "AssignCommand(oTarget, PlayAnimation(ANIMATION_PLACEABLE_DEACTIVATE));");
  AddAction(script, "SetPlaceableIllumination (oTarget, FALSE);");
}

void EmitBranch(Script& script, std::string_view opening, void (*emitBody)(Script&)) {
  AddLine(script, opening);
  const Deeper inside(script);
  AddLine(script, "{");
  emitBody(script);
  AddLine(script, "}");
}

void EmitToggle(Script& script) {
  EmitBranch(script, "if (GetPlaceableIllumination(oTarget))", EmitLightOff);
  EmitBranch(script, "else", EmitLightOn);
  AddScriptLine(script, "");
}

}  // namespace

void EmitLights(Script& script, const ObjectRef& placeable, LightSwitch choice) {
  AssignTarget(script, placeable);
  switch (choice) {
    case LightSwitch::Toggle:
      return EmitToggle(script);
    case LightSwitch::On:
      return EmitLightOn(script);
    case LightSwitch::Off:
      return EmitLightOff(script);
  }
}

void EmitRecomputeLighting(Script& script) {
  AddAction(script, "RecomputeStaticLighting(GetArea(oTarget));");
}

}  // namespace wrenfold
