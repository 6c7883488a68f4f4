#include "engine/emit/condition_tests.h"

#include "engine/declarations.h"
#include "engine/lines.h"
#include "engine/literals.h"

namespace wrenfold {
namespace {

Lines If(std::string_view expression) { return {fmt::format("if ({})", expression)}; }

Lines IfCall(bool holds, std::string_view call) {
  return If(fmt::format("{}{}", holds ? "" : "!", call));
}

Lines IfComparison(bool holds, std::string_view comparison) {
  return holds ? If(comparison) : If(fmt::format("!({})", comparison));
}

/// One term on each line.
Lines IfJoined(Lines terms, std::string_view joiner) {
  for (std::string& term : terms) {
    const bool first = &term == &terms.front();
    const bool last = &term == &terms.back();
    term = fmt::format("{}({}){}", first ? "if (" : "    ", term, last ? ")" : joiner);
  }
  return terms;
}

std::string_view Equality(bool equal) { return equal ? "==" : "!="; }
std::string_view Operator(Limit limit) { return limit == Limit::AtLeast ? ">=" : "<="; }

Lines Test(const ItemCondition& item, const TestForm& form) {
  const bool has = item.Has == form.Met;
  if (item.Slot) {
    return If(fmt::format("GetTag(GetItemInSlot({}, {})) {} {}", *item.Slot, form.PC, Equality(has),
                          Quote(item.Tag)));
  }
  return If(fmt::format("GetItemPossessedBy({}, {}){} OBJECT_INVALID", form.PC, Quote(item.Tag),
                        Equality(!has)));
}

Lines Test(const GoldCondition& gold, const TestForm& form) {
  return IfComparison(form.Met,
                      fmt::format("GetGold({}) {} {}", form.PC, Operator(gold.Is), gold.Gold));
}

Lines Test(const LevelCondition& level, const TestForm& form) {
  return IfComparison(
      form.Met, fmt::format("GetHitDice({}) {} {}", form.PC, Operator(level.Is), level.Level));
}

Lines Test(const ClassCondition& classes, const TestForm& form) {
  const bool oneOf = classes.IsOneOf == form.Met;
  return ClassTest(classes.Classes, oneOf ? ">" : "==", oneOf ? "||" : "&&", form.PC);
}

Lines Test(const ClassLevelCondition& levels, const TestForm& form) {
  constexpr std::string_view kMet[] = {"==", "<", ">"};
  constexpr std::string_view kUnmet[] = {"!=", ">=", "<="};
  return If(fmt::format("GetLevelByClass({}, {}) {} {}", levels.Class.Constant, form.PC,
                        (form.Met ? kMet : kUnmet)[static_cast<int>(levels.Is)], levels.Levels));
}

Lines Test(const RaceCondition& races, const TestForm& form) {
  const bool oneOf = races.IsOneOf == form.Met;
  Lines terms;
  for (const std::string_view race : races.Races) {
    terms.push_back(fmt::format("GetRacialType({}){}{}", form.PC, Equality(oneOf), race));
  }
  return IfJoined(std::move(terms), oneOf ? "||" : "&&");
}

Lines Test(const FeatCondition& feat, const TestForm& form) {
  return IfCall(feat.Has == form.Met, fmt::format("GetHasFeat({}, {})", feat.Feat, form.PC));
}

Lines Test(const JournalCondition& journal, const TestForm& form) {
  return IfComparison(
      form.Met, fmt::format("{} {} {}", form.Value, journal.Reached ? ">=" : "<", journal.ID));
}

Lines Test(const AbilityCondition& ability, const TestForm& form) {
  return IfComparison(form.Met,
                      fmt::format("GetAbilityScore({}, {}){} {}", form.PC, ability.Ability.Constant,
                                  Operator(ability.Is), ability.Score));
}

Lines Test(const AlignmentCondition& alignment, const TestForm& form) {
  const bool matches = alignment.Matches == form.Met;
  const Alignment& axes = alignment.Which;
  const std::string goodEvil =
      fmt::format("GetAlignmentGoodEvil({}) == {}", form.PC, axes.GoodEvil);
  const std::string lawChaos =
      fmt::format("GetAlignmentLawChaos({}) == {}", form.PC, axes.LawChaos);
  if (axes.LawChaos.empty()) return IfComparison(matches, goodEvil);
  if (axes.GoodEvil.empty()) return IfComparison(matches, lawChaos);
  return {fmt::format("if ({}({} &&", matches ? "" : "!", goodEvil),
          fmt::format("    {}))", lawChaos)};
}

Lines Test(TimeOfDay time, const TestForm& form) {
  constexpr std::string_view kCalls[] = {"GetIsNight()", "GetIsDay()", "GetIsDusk()",
                                         "GetIsDawn()"};
  return IfCall(form.Met, kCalls[static_cast<int>(time)]);
}

Lines Test(const HourInterval& interval, const TestForm& form) {
  const auto [from, to] = interval;
  const std::string_view hour = form.Value;
  if (from == to) return IfComparison(form.Met, fmt::format("{}=={}", hour, from));
  if (from < to) {
    return If(form.Met ? fmt::format("{0} >= {1} && {0} <= {2}", hour, from, to)
                       : fmt::format("!({0} >= {1}) || !({0} <= {2})", hour, from, to));
  }
  return If(form.Met ? fmt::format("{0} <= {1} || {0} >= {2}", hour, to, from)
                     : fmt::format("{0} > {1} && {0} < {2}", hour, to, from));
}

Lines Test(const LocalIntCondition& local, const TestForm& form) {
  constexpr std::string_view kOperators[] = {"==", ">=", "<="};
  return IfComparison(form.Met, fmt::format("{} {} {}", form.Value,
                                            kOperators[static_cast<int>(local.Is)], local.Value));
}

Lines Test(const PercentChance& chance, const TestForm& form) {
  return If(fmt::format("d100(){}{}", form.Met ? "<=" : ">", chance.Percent));
}

Lines Test(const DieRoll& die, const TestForm& form) {
  return IfComparison(form.Met, fmt::format("{}=={}", form.Value, die.Roll));
}

Lines Test(const SavingThrow& save, const TestForm& form) {
  const std::string type = save.Type ? fmt::format(", {}", *save.Type) : "";
  return IfCall(form.Met, fmt::format("{}({}, {}{})", save.Function, form.PC, save.DC, type));
}

Lines Test(const SkillCheck& skill, const TestForm& form) {
  return IfCall(form.Met, fmt::format("GetIsSkillSuccessful({}, {}, {})", form.PC, skill.Skill,
                                      skill.Difficulty));
}

Lines Test(const SubraceCondition& subrace, const TestForm& form) {
  return If(fmt::format("GetSubRace({}){}{}", form.PC, Equality(subrace.Matches == form.Met),
                        Quote(subrace.Subrace)));
}

Lines Test(const DeityCondition& deity, const TestForm& form) {
  return If(fmt::format("GetDeity({}){}{}", form.PC, Equality(deity.Matches == form.Met),
                        Quote(deity.Deity)));
}

std::string LocalInt(std::string_view pc, std::string_view name) {
  return fmt::format("GetLocalInt({}, {})", pc, Quote(name));
}

}  // namespace

Lines ConditionTest(const Oncecheck& check, const TestForm& form) {
  return std::visit([&](const auto& condition) { return Test(condition, form); }, check);
}

std::string TestedValue(const Oncecheck& check, std::string_view pc) {
  if (const auto* journal = std::get_if<JournalCondition>(&check)) {
    return LocalInt(pc, "NW_JOURNAL_ENTRY" + journal->Tag);
  }
  if (const auto* local = std::get_if<LocalIntCondition>(&check)) return LocalInt(pc, local->Name);
  if (const auto* die = std::get_if<DieRoll>(&check)) return fmt::format("d{}()", die->Faces);
  return std::holds_alternative<HourInterval>(check) ? "GetTimeHour()" : "";
}

bool LoadTestedValue(Script& script, const Oncecheck& check) {
  const std::string value = TestedValue(check, "oPC");
  if (value.empty()) return false;
  DeclareInt(script);
  AddLine(script, "nInt{}{};", value.starts_with("GetLocalInt") ? "=" : " = ", value);
  return true;
}

Lines ClassTest(std::span<const std::string_view> classes, std::string_view comparison,
                std::string_view joiner, std::string_view pc) {
  Lines terms;
  for (const std::string_view type : classes) {
    terms.push_back(fmt::format("GetLevelByClass({}, {}){}0", type, pc, comparison));
  }
  return IfJoined(std::move(terms), joiner);
}

}  // namespace wrenfold
