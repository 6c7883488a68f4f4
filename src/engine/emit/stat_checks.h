#pragma once

#include <string_view>

#include "engine/condition.h"
#include "engine/script.h"

// The checks of a starting conditional that are about the PC's character.
namespace wrenfold {

enum class Gender { Male, Female };

void EmitGenderCheck(Script& script, Gender gender);
void EmitLevelCheck(Script& script, const LevelCondition& level);
/// Writes nothing if no class is named.
void EmitClassCheck(Script& script, const ClassCondition& classes);
void EmitMulticlassCheck(Script& script, bool mustBe);
void EmitFeatCheck(Script& script, const FeatCondition& feat);
void EmitAbilityCheck(Script& script, const AbilityCondition& ability);
/// `race` is one of the game's RACIAL_TYPE_ constants.
void EmitRaceCheck(Script& script, std::string_view race, bool mustBe);
void EmitSubraceCheck(Script& script, const SubraceCondition& subrace);
void EmitAlignmentCheck(Script& script, const AlignmentCondition& alignment);
void EmitClassLevelCheck(Script& script, const ClassLevelCondition& levels);

/// One row of a list of skills.
struct skillstruct {
  std::string_view Skill;
  /// A rank, or a row of `Difficulties` other than the first.
  int Value = 0;
};

void EmitSkillRankCheck(Script& script, const skillstruct& row);
void EmitHasSkillCheck(Script& script, std::string_view skill);
void EmitSkillRollCheck(Script& script, const skillstruct& row);

/// How hard a roll on a skill is. The first row is no roll at all.
ConstantTable Difficulties();

}  // namespace wrenfold
