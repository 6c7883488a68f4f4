#include "engine/emit/visual_effect.h"

#include "engine/declarations.h"
#include "engine/lines.h"

namespace wrenfold {
namespace {

std::string OnTarget(std::string_view effect) {
  return fmt::format("ApplyEffectToObject(DURATION_TYPE_INSTANT, {}, oTarget)", effect);
}

std::string AtTarget(std::string_view effect) {
  return fmt::format("ApplyEffectAtLocation(DURATION_TYPE_INSTANT, {}, GetLocation(oTarget))",
                     effect);
}

void ApplyAtOnce(Script& script, std::string_view vfx, bool halfSecond) {
  const std::string effect = fmt::format("EffectVisualEffect({})", vfx);
  const auto timed = [halfSecond](const std::string& call) {
    return halfSecond ? fmt::format("DelayCommand(0.5, {})", call) : call;
  };
  AddLine(script, "if (nInt != OBJECT_TYPE_WAYPOINT) {};", timed(OnTarget(effect)));
  AddStatement(script, "else {};", timed(AtTarget(effect)));
}

void ApplyDelayed(Script& script, std::string_view vfx) {
  AssignVisualEffect(script, vfx);
  AddLine(script, "if (nInt != OBJECT_TYPE_WAYPOINT)");
  AddLine(script, "   {}", WrapInDelay(OnTarget("eEffect"), script.DelaySeconds));
  AddLine(script, "else");
  AddStatement(script, "   {}", WrapInDelay(AtTarget("eEffect"), script.DelaySeconds));
}

}  // namespace

void AssignVisualEffect(Script& script, std::string_view vfx) {
  DeclareEffect(script);
  AddStatement(script, "eEffect = EffectVisualEffect({});", vfx);
}

void EmitApplyVisualEffect(Script& script, const ObjectRef& target, std::string_view vfx,
                           bool halfSecond) {
  AssignTarget(script, target);
  AddScriptLine(script, "//Visual effects can't be applied to waypoints, so if it is a WP");
  AddScriptLine(script, "//apply to the WP's location instead", true);
  DeclareInt(script);
  AddStatement(script, "nInt = GetObjectType(oTarget);");
  if (script.DelaySeconds == 0) {
    ApplyAtOnce(script, vfx, halfSecond);
  } else {
    ApplyDelayed(script, vfx);
  }
}

}  // namespace wrenfold
