#include "engine/emit/companion.h"

#include "engine/declarations.h"
#include "engine/lines.h"

namespace wrenfold {
namespace {

constexpr std::string_view kDestroy = "DestroyObject(oTarget);";

std::string Delayed(const Script& script, std::string_view statement) {
  return WrapInDelay(statement, script.DelaySeconds);
}

void AssignAssociate(Script& script, std::string_view type) {
  DeclareTarget(script);
  AddStatement(script, "oTarget = GetAssociate({}, oPC);", type);
}

void AddActionIfFound(Script& script, std::string_view statement) {
  AddStatement(script, "if (GetIsObjectValid(oTarget)) {}", Delayed(script, statement));
}

void EmitRemoveHenchman(Script& script, Dismissal dismissal,
                        const std::optional<std::string>& onlyTagged) {
  if (dismissal == Dismissal::None) return;
  Lines statements = {"RemoveHenchman(oPC, oTarget);"};
  if (dismissal == Dismissal::Destroy) statements.emplace_back(kDestroy);

  DeclareTarget(script);
  AddStatement(script, "oTarget=GetHenchman(oPC);");
  if (!onlyTagged) {
    for (const std::string& statement : statements) AddAction(script, statement);
    return;
  }
  AddLine(script, "if (GetTag(oTarget)=={})", Quote(*onlyTagged));
  const Deeper inside(script);
  AddLine(script, "{");
  for (const std::string& statement : statements) AddLine(script, Delayed(script, statement));
  AddStatement(script, "}");
}

void EmitAddHenchman(Script& script, const ObjectRef& creature) {
  AssignTarget(script, creature);
  AddAction(script, "AddHenchman(oPC, oTarget);");
}

void EmitDismissFamiliar(Script& script, Dismissal dismissal) {
  if (dismissal == Dismissal::None) return;
  AssignAssociate(script, "ASSOCIATE_TYPE_FAMILIAR");
  AddStatement(script, "if (GetIsPossessedFamiliar(oTarget)) {}",
               Delayed(script, "AssignCommand(oPC, UnpossessFamiliar(oTarget));"));
  if (dismissal == Dismissal::Destroy) AddActionIfFound(script, kDestroy);
}

void EmitDestroyAnimal(Script& script) {
  AssignAssociate(script, "ASSOCIATE_TYPE_ANIMALCOMPANION");
  AddActionIfFound(script, kDestroy);
}

void EmitDismissSummoned(Script& script, Dismissal dismissal) {
  if (dismissal == Dismissal::None) return;
  AssignAssociate(script, "ASSOCIATE_TYPE_SUMMONED");
  AddActionIfFound(script, "RemoveSummonedAssociate(oPC, oTarget);");
  if (dismissal == Dismissal::Destroy) AddActionIfFound(script, kDestroy);
}

void EmitDismissDominated(Script& script, Dismissal dismissal) {
  if (dismissal == Dismissal::None) return;
  AssignAssociate(script, "ASSOCIATE_TYPE_DOMINATED");
  EmitIncludeSpells(script);
  AddActionIfFound(script, "RemoveSpecificEffect(EFFECT_TYPE_DOMINATED, oTarget);");
  if (dismissal == Dismissal::Destroy) AddActionIfFound(script, kDestroy);
}

/// The call that applies `eEffect`: for so many seconds, or for good.
std::string Application(std::string_view object, std::optional<int> seconds) {
  if (!seconds) {
    return fmt::format("ApplyEffectToObject(DURATION_TYPE_PERMANENT, eEffect, {})", object);
  }
  return fmt::format("ApplyEffectToObject(DURATION_TYPE_TEMPORARY, eEffect, {}, {}.0)", object,
                     *seconds);
}

void EmitSummon(Script& script, std::string_view resref, std::optional<std::string_view> visual,
                std::optional<int> seconds) {
  DeclareEffect(script);
  AddStatement(script, "eEffect = EffectSummonCreature({}{});", Quote(resref),
               visual ? fmt::format(", {}, 1.0", *visual) : "");
  AddAction(script, "{};", Application("oPC", seconds));
}

void EmitDominate(Script& script, const ObjectRef& creature, std::optional<int> seconds) {
  AssignTarget(script, creature);
  DeclareEffect(script);
  AddStatement(script, "eEffect = EffectDominated();");
  AddAction(script, "AssignCommand(oPC, {});", Application("oTarget", seconds));
}

void EmitLevelUpLoop(Script& script, std::optional<std::string_view> characterClass) {
  const bool delayed = script.DelaySeconds != 0;
  if (delayed) DefineLevelUpHenchmanVoid(script);
  const std::string call =
      fmt::format("{}(oTarget{});", delayed ? "LevelUpHenchmanVoid" : "LevelUpHenchman",
                  characterClass ? fmt::format(", {}", *characterClass) : "");

  AddLine(script, "while (nInt>0)");
  const Deeper inside(script);
  AddLine(script, "{");
  AddLine(script, Delayed(script, call));
  AddLine(script, "nInt--;");
  AddLine(script, "}");
}

}  // namespace

void EmitCompanionActions(Script& script, const CompanionActions& actions) {
  RequirePC(script);
  EmitRemoveHenchman(script, actions.Henchman, actions.OnlyHenchmanTagged);
  if (actions.NewHenchman) EmitAddHenchman(script, *actions.NewHenchman);
  EmitDismissFamiliar(script, actions.Familiar);
  if (actions.DestroyAnimal) EmitDestroyAnimal(script);
  EmitDismissSummoned(script, actions.Summoned);
  EmitDismissDominated(script, actions.Dominated);
  if (actions.SummonFamiliar) AddAction(script, "AssignCommand(oPC, SummonFamiliar());");
  if (actions.SummonAnimal) AddAction(script, "AssignCommand(oPC, SummonAnimalCompanion());");
  if (actions.SummonResRef) {
    EmitSummon(script, *actions.SummonResRef, actions.SummonVisual, actions.SummonSeconds);
  }
  if (actions.Dominate) EmitDominate(script, *actions.Dominate, actions.DominateSeconds);
}

void EmitLevelUpHenchman(Script& script, const LevelUp& levelUp) {
  RequirePC(script);
  DeclareTarget(script);
  AddStatement(script, "oTarget = GetHenchman(oPC);");
  DeclareInt(script);
  AddLine(script, "if (GetIsObjectValid(oTarget))");
  const Deeper inside(script);
  AddLine(script, "{");
  if (levelUp.Levels) {
    AddStatement(script, "nInt = {};", *levelUp.Levels);
  } else {
    AddStatement(script, "nInt = GetHitDice(oPC) - GetHitDice(oTarget);");
  }
  EmitLevelUpLoop(script, levelUp.Class);
  AddLine(script, "}");
}

}  // namespace wrenfold
