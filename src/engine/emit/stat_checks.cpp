#include "engine/emit/stat_checks.h"

#include "engine/declarations.h"
#include "engine/emit/checks.h"
#include "engine/emit/condition_tests.h"
#include "engine/lines.h"
#include "engine/literals.h"

namespace wrenfold {
namespace {

constexpr GameConstant kDifficulties[] = {
    {"No DC roll", ""},
    {"Easy", "DC_EASY"},
    {"Medium", "DC_MEDIUM"},
    {"Hard", "DC_HARD"},
};

Relation AsRelation(Limit limit) {
  return limit == Limit::AtLeast ? Relation::AtLeast : Relation::AtMost;
}

/// For a condition whose test reads as a guard's does.
void EmitCheck(Script& script, const Oncecheck& check) {
  const Lines test = ConditionTest(check, {.Met = false});
  if (test.size() == 1) return AddStatement(script, "{} return FALSE;", test.front());
  for (const std::string& line : test) AddLine(script, line);
  AddStatement(script, "       return FALSE;");
}

}  // namespace

void EmitGenderCheck(Script& script, Gender gender) {
  EmitMatchCheck(script, "GetGender(oPC)", true,
                 gender == Gender::Male ? "GENDER_MALE" : "GENDER_FEMALE");
}

void EmitLevelCheck(Script& script, const LevelCondition& level) {
  EmitFailUnless(script, "GetHitDice(oPC)", AsRelation(level.Is), fmt::format(" {}", level.Level));
}

void EmitClassCheck(Script& script, const ClassCondition& classes) {
  if (classes.Classes.empty()) return;
  const bool oneOf = classes.IsOneOf;
  for (const auto& line : ClassTest(classes.Classes, oneOf ? "==" : "!=", oneOf ? "&&" : "||")) {
    AddLine(script, line);
  }
  AddStatement(script, "return FALSE;");
}

void EmitMulticlassCheck(Script& script, bool mustBe) {
  EmitMatchCheck(script, "GetClassByPosition(2, oPC)", !mustBe, "CLASS_TYPE_INVALID");
}

void EmitFeatCheck(Script& script, const FeatCondition& feat) { EmitCheck(script, feat); }

void EmitAbilityCheck(Script& script, const AbilityCondition& ability) {
  EmitFailUnless(script, fmt::format("GetAbilityScore(oPC, {})", ability.Ability.Constant),
                 AsRelation(ability.Is), std::to_string(ability.Score));
}

void EmitRaceCheck(Script& script, std::string_view race, bool mustBe) {
  EmitMatchCheck(script, "GetRacialType(oPC)", mustBe, race);
}

void EmitSubraceCheck(Script& script, const SubraceCondition& subrace) {
  EmitMatchCheck(script, "GetSubRace(oPC)", subrace.Matches, Quote(subrace.Subrace));
}

void EmitAlignmentCheck(Script& script, const AlignmentCondition& alignment) {
  EmitCheck(script, alignment);
}

void EmitClassLevelCheck(Script& script, const ClassLevelCondition& levels) {
  EmitCheck(script, levels);
}

void EmitSkillRankCheck(Script& script, const skillstruct& row) {
  EmitFailUnless(script, fmt::format("GetSkillRank({}, oPC)", row.Skill), Relation::AtLeast,
                 std::to_string(row.Value));
}

void EmitHasSkillCheck(Script& script, std::string_view skill) {
  EmitFailIf(script, fmt::format("!GetHasSkill({}, oPC)", skill));
}

void EmitSkillRollCheck(Script& script, const skillstruct& row) {
  EmitIncludeTool(script);
  EmitFailIf(script,
             fmt::format("!AutoDC({}, {}, oPC)", kDifficulties[row.Value].Constant, row.Skill));
}

ConstantTable Difficulties() { return kDifficulties; }

}  // namespace wrenfold
