#pragma once

namespace wrenfold {

/// The steps of the stats wizard, in the order in which it shows them.
enum class Stat {
  Gender,
  Level,
  Class,
  Multiclass,
  Feat,
  Ability,
  Race,
  Subrace,
  Alignment,
  SkillRank,
  HasSkill,
  SkillRoll,
  LevelByClass,
};

}  // namespace wrenfold
