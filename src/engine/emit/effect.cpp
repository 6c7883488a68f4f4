#include "engine/emit/effect.h"

#include <fmt/ranges.h>

#include "engine/declarations.h"
#include "engine/lines.h"

namespace wrenfold {
namespace {

std::string MakeEffectString(const Effect& effect) {
  std::vector<std::string> arguments;
  if (effect.Constant) arguments.emplace_back(*effect.Constant);
  if (effect.Amount) arguments.push_back(std::to_string(*effect.Amount));
  return fmt::format("{}({})", effect.Function, fmt::join(arguments, ", "));
}

}  // namespace

void EmitApplyEffect(Script& script, const ObjectRef& target, const Effect& effect,
                     std::optional<int> seconds) {
  AssignTarget(script, target);
  DeclareEffect(script);
  AddStatement(script, "eEffect = {};", MakeEffectString(effect));
  if (seconds) {
    AddAction(script, "ApplyEffectToObject(DURATION_TYPE_TEMPORARY, eEffect, oTarget, {}.0f);",
              *seconds);
  } else {
    AddAction(script, "ApplyEffectToObject(DURATION_TYPE_PERMANENT, eEffect, oTarget);");
  }
}

}  // namespace wrenfold
