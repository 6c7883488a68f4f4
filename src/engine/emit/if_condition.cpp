#include "engine/emit/if_condition.h"

#include <algorithm>

#include "engine/blocks.h"
#include "engine/declarations.h"
#include "engine/emit/condition_tests.h"
#include "engine/lines.h"
#include "engine/objects.h"

namespace wrenfold {
namespace {

template <typename... Kinds>
bool IsOneOf(const Oncecheck& check) {
  return (std::holds_alternative<Kinds>(check) || ...);
}

std::string_view MoreOrLess(Limit limit) { return limit == Limit::AtLeast ? "more" : "less"; }

std::string Describe(const ItemCondition& item) {
  return fmt::format("if PC {} the item tagged {}{}", item.Has ? "has" : "does not have", item.Tag,
                     item.Slot ? " equipped" : "");
}

std::string Describe(const GoldCondition& gold) {
  return fmt::format("if PC has {} than or {} gold", MoreOrLess(gold.Is), gold.Gold);
}

std::string Describe(const LevelCondition& level) {
  return fmt::format("if PC level is {} than or {}", MoreOrLess(level.Is), level.Level);
}

std::string Describe(const ClassCondition& classes) {
  return classes.IsOneOf ? "if PC is a certain class" : "if PC is not a certain class";
}

std::string Describe(const ClassLevelCondition& levels) {
  constexpr std::string_view kWords[] = {"eactly", "less than", "more than"};
  return fmt::format("If PC has {} {} levels of {}", kWords[static_cast<int>(levels.Is)],
                     levels.Levels, levels.Class.Name);
}

std::string Describe(const RaceCondition& races) {
  return races.IsOneOf ? "if PC is a certain race" : "if PC is not a certain race";
}

std::string Describe(const FeatCondition& feat) {
  return fmt::format("If PC {} {}", feat.Has ? "has" : "doesn't have", feat.Feat);
}

std::string Describe(const JournalCondition&) { return "Journal entry restriction"; }

std::string Describe(const AbilityCondition& ability) {
  return fmt::format("If PC's {} is {} than or exactly {}", ability.Ability.Name,
                     MoreOrLess(ability.Is), ability.Score);
}

std::string Describe(const AlignmentCondition&) { return "Alignment restriction"; }

std::string Describe(TimeOfDay time) {
  constexpr std::string_view kWords[] = {"night", "day", "dusk", "dawn"};
  return fmt::format("If it is {}", kWords[static_cast<int>(time)]);
}

std::string Describe(const HourInterval& interval) {
  return fmt::format("If time is between {} and {}", interval.FromHour, interval.ToHour);
}

std::string Describe(const LocalIntCondition& local) {
  constexpr std::string_view kWords[] = {"exactly", "more than or exactly", "less than or exactly"};
  return fmt::format("If local int {} on PC is {} {}", local.Name,
                     kWords[static_cast<int>(local.Is)], local.Value);
}

std::string Describe(const PercentChance& chance) {
  return fmt::format("If success on {}% chance", chance.Percent);
}

std::string Describe(const DieRoll& die) { return fmt::format("If dieroll is {}", die.Roll); }
std::string Describe(const SavingThrow&) { return "If savingthrow is successful "; }
std::string Describe(const SkillCheck&) { return "If skillcheck is successful "; }

std::string Describe(const SubraceCondition& subrace) {
  return fmt::format("If PC's subrace {} {}", subrace.Matches ? "is" : "isn't", subrace.Subrace);
}

std::string Describe(const DeityCondition& deity) {
  return fmt::format("If PC's deity {} {}", deity.Matches ? "is" : "isn't", deity.Deity);
}

std::string Description(const Oncecheck& check, Branch branch) {
  const std::string text =
      std::visit([](const auto& condition) { return Describe(condition); }, check);
  const bool isHeading = IsOneOf<JournalCondition, AlignmentCondition>(check);
  return branch == Branch::ElseIf && !isHeading ? "else " + text : text;
}

/// Whether `oPC` has to become the item's user for the condition. Some kinds are always about the
/// user; the others are about whoever is bound.
bool NeedsItemUser(const Script& script, const Oncecheck& check, PCBinding binding) {
  if (!script.UniquePowerScript || binding == PCBinding::User) return false;
  if (IsOneOf<TimeOfDay, HourInterval, PercentChance, DieRoll>(check)) return false;
  return binding == PCBinding::Unknown ||
         IsOneOf<SavingThrow, SkillCheck, SubraceCondition, DeityCondition, ClassLevelCondition,
                 FeatCondition>(check);
}

void EmitIf(Script& script, const Oncecheck& check) {
  if (NeedsItemUser(script, check, script.Binding)) EmitPCIsItemActivator(script);
  LoadTestedValue(script, check);
  if (IsOneOf<HourInterval, LocalIntCondition>(check)) AddScriptLine(script, "");
  OpenIf(script, ConditionTest(check, {}), Description(check, Branch::If));
}

// No statement may stand before an `else`, so the test reads all that it needs in place. That also
// leaves a die's roll in `nInt` for the tests that follow.
void EmitElseIf(Script& script, const Oncecheck& check) {
  const Block& block = script.Blocks.back();
  const ObjectRef pc =
      NeedsItemUser(script, check, block.BindingBefore) ? ObjectRef::ItemUser() : ObjectRef::PC();
  std::string value = TestedValue(check, pc.Expression());
  if (IsOneOf<DieRoll>(check)) {
    DeclareInt(script);
    value = block.ChainDie ? "nInt" : fmt::format("(nInt = {})", value);
  }
  OpenElseIf(script, ConditionTest(check, {.PC = pc.Expression(), .Value = value}),
             Description(check, Branch::ElseIf));
}

}  // namespace

void EmitIfCondition(Script& script, const Oncecheck& check, Branch branch) {
  if (branch == Branch::If) {
    EmitIf(script, check);
  } else {
    EmitElseIf(script, check);
  }
  if (const auto* die = std::get_if<DieRoll>(&check)) script.Blocks.back().ChainDie = die->Faces;
}

bool InDieChain(const Script& script) {
  return std::ranges::any_of(script.Blocks,
                             [](const Block& block) { return block.ChainDie.has_value(); });
}

std::optional<int> ContinuedDie(const Script& script, Branch branch) {
  return branch == Branch::ElseIf ? script.Blocks.back().ChainDie : std::nullopt;
}

Lines OpenStructure(const Script& script) {
  Lines lines;
  for (const Block& block : script.Blocks) {
    lines.insert(lines.end(), block.InspectorLines.begin(), block.InspectorLines.end());
  }
  return lines;
}

}  // namespace wrenfold
