#pragma once

#include <optional>
#include <string>

#include "engine/script.h"

// The first lines of the two kinds of item script. Each follows its skeleton.
namespace wrenfold {

/// Who may activate an item, and on what.
struct UseRestrictions {
  bool DMOnly = false;
  bool OnPC = false;
  bool OnCreature = false;
  bool OnPlaceable = false;
  bool OnDoor = false;
  bool OnLocation = false;
  bool NotInCombat = false;
  /// What the item's user is told on any violation.
  std::optional<std::string> Message;
};

/// Stops the script if any restriction is violated. Writes nothing if there is none.
void AddDMOnlyLines(Script& script, const UseRestrictions& restrictions);

enum class ItemEvent { Acquire, Unacquire };
enum class HowOften { OncePerPlayer, OncePerGame, EveryTime };

void EmitAcquirePrologue(Script& script, ItemEvent event, HowOften howOften);

}  // namespace wrenfold
