#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/objects.h"
#include "engine/script.h"

namespace wrenfold {

/// How the PC parts with a follower. One that is destroyed is released first.
enum class Dismissal { None, Release, Destroy };

/// What happens to the PC's followers, in the order in which it is written.
struct CompanionActions {
  Dismissal Henchman = Dismissal::None;
  /// Spares a henchman with any other tag.
  std::optional<std::string> OnlyHenchmanTagged;
  std::optional<ObjectRef> NewHenchman;

  /// To release a familiar is to stop possessing it.
  Dismissal Familiar = Dismissal::None;
  bool DestroyAnimal = false;
  Dismissal Summoned = Dismissal::None;
  Dismissal Dominated = Dismissal::None;

  bool SummonFamiliar = false;
  bool SummonAnimal = false;

  std::optional<std::string> SummonResRef;
  /// A VFX_ constant.
  std::optional<std::string_view> SummonVisual;
  /// Permanent without.
  std::optional<int> SummonSeconds;

  std::optional<ObjectRef> Dominate;
  /// Permanent without.
  std::optional<int> DominateSeconds;
};

void EmitCompanionActions(Script& script, const CompanionActions& actions);

struct LevelUp {
  /// Up to the PC's level without.
  std::optional<int> Levels;
  /// A CLASS_TYPE_ constant; the henchman's default package without.
  std::optional<std::string_view> Class;
};

void EmitLevelUpHenchman(Script& script, const LevelUp& levelUp);

}  // namespace wrenfold
