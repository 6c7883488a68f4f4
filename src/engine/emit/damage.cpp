#include "engine/emit/damage.h"

#include "engine/declarations.h"
#include "engine/emit/visual_effect.h"
#include "engine/lines.h"

namespace wrenfold {

void EmitDamage(Script& script, const ObjectRef& victim, const Damage& damage) {
  const std::string target = Use(script, victim);
  DeclareEffect(script);
  AddStatement(script, "eEffect = EffectDamage({}, {}, {});", damage.Amount, damage.Type,
               damage.Power == DamagePower::Normal ? "DAMAGE_POWER_NORMAL" : "DAMAGE_POWER_ENERGY");
  AddAction(script, "ApplyEffectToObject(DURATION_TYPE_INSTANT, eEffect, {});", target);
  if (damage.Vfx) EmitApplyVisualEffect(script, victim, *damage.Vfx);
}

}  // namespace wrenfold
