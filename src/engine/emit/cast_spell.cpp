#include "engine/emit/cast_spell.h"

#include "engine/declarations.h"
#include "engine/game/spells.h"
#include "engine/lines.h"

namespace wrenfold {
namespace {

/// The game has two of each casting `function`: one "AtObject" and one "AtLocation".
void EmitCast(Script& script, const SpellCast& cast, std::string_view function,
              std::string_view lastArguments) {
  EmitPCIsItemActivator(script);
  DeclareCaster(script);
  AddStatement(script, "oCaster = {};", cast.Caster.Expression());
  AssignTarget(script, cast.Target);
  AddAction(script, "AssignCommand(oCaster, {}{}({}, {}, {}));", function,
            cast.AtLocation ? "AtLocation" : "AtObject", SpellConstantByIndex(cast.SpellRow),
            cast.AtLocation ? "GetLocation(oTarget)" : "oTarget", lastArguments);
}

}  // namespace

void EmitCastSpell(Script& script, const SpellCast& cast, const SpellOptions& options) {
  const std::string domain = cast.AtLocation ? "" : fmt::format("{}, ", options.DomainLevel);
  EmitCast(script, cast, "ActionCastSpell",
           fmt::format("METAMAGIC_ANY, {}, {}PROJECTILE_PATH_TYPE_DEFAULT, {}",
                       BoolLiteral(options.Cheat), domain, BoolLiteral(options.Instant)));
}

void EmitCastFakeSpell(Script& script, const SpellCast& cast) {
  EmitCast(script, cast, "ActionCastFakeSpell", "PROJECTILE_PATH_TYPE_DEFAULT");
}

}  // namespace wrenfold
