#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/game/character.h"

// What an `if` or a guard can ask. Each `string_view` is a constant from the game's tables.
namespace wrenfold {

struct ItemCondition {
  std::string Tag;
  /// Without one, the item may be anywhere in the inventory.
  std::optional<std::string_view> Slot;
  bool Has = true;
};

/// Both ends count as within the limit.
enum class Limit { AtLeast, AtMost };

struct GoldCondition {
  Limit Is = Limit::AtLeast;
  int Gold = 0;
};

struct LevelCondition {
  Limit Is = Limit::AtLeast;
  int Level = 1;
};

struct ClassCondition {
  std::vector<std::string_view> Classes;
  bool IsOneOf = true;
};

struct ClassLevelCondition {
  enum class Comparison { Exactly, LessThan, MoreThan };
  GameConstant Class;
  Comparison Is = Comparison::Exactly;
  int Levels = 0;
};

struct RaceCondition {
  std::vector<std::string_view> Races;
  bool IsOneOf = true;
};

struct FeatCondition {
  /// A constant or a number, perhaps of the user's own.
  std::string Feat;
  bool Has = true;
};

struct JournalCondition {
  std::string Tag;
  /// Whether the quest is at least on `ID`, or else below it.
  bool Reached = true;
  int ID = 1;
};

struct AbilityCondition {
  GameConstant Ability;
  Limit Is = Limit::AtLeast;
  int Score = 0;
};

struct AlignmentCondition {
  Alignment Which;
  bool Matches = true;
};

enum class TimeOfDay { Night, Day, Dusk, Dawn };

/// Includes both hours, and wraps over midnight if `FromHour` is the later one.
struct HourInterval {
  int FromHour = 0;
  int ToHour = 0;
};

/// A local integer on the PC.
struct LocalIntCondition {
  enum class Comparison { Exactly, AtLeast, AtMost };
  std::string Name;
  Comparison Is = Comparison::Exactly;
  int Value = 0;
};

struct PercentChance {
  int Percent = 50;
};

/// The faces of each die that the game can roll.
inline constexpr int kDice[] = {2, 3, 4, 6, 8, 10, 12, 20, 100};

struct DieRoll {
  int Faces = 6;
  int Roll = 1;
};

struct SavingThrow {
  std::string_view Function;
  int DC = 1;
  std::optional<std::string_view> Type;
};

struct SkillCheck {
  /// A constant, perhaps of the user's own.
  std::string Skill;
  int Difficulty = 1;
};

struct SubraceCondition {
  std::string Subrace;
  bool Matches = true;
};

struct DeityCondition {
  std::string Deity;
  bool Matches = true;
};

/// One condition, on its way from a dialog to an emitter.
using Oncecheck =
    std::variant<ItemCondition, GoldCondition, LevelCondition, ClassCondition, ClassLevelCondition,
                 RaceCondition, FeatCondition, JournalCondition, AbilityCondition,
                 AlignmentCondition, TimeOfDay, HourInterval, LocalIntCondition, PercentChance,
                 DieRoll, SavingThrow, SkillCheck, SubraceCondition, DeityCondition>;

}  // namespace wrenfold
