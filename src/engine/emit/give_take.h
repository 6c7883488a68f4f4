#pragma once

#include <string>

#include "engine/objects.h"
#include "engine/script.h"

namespace wrenfold {

/// What is given or taken.
struct itemXPstruct {
  /// The resref of the item to give, or the tag of the item to take.
  std::string ItemRef;
  int XP = 0;
  int Gold = 0;
  bool WholeParty = false;
  /// Only when taking.
  bool AllGold = false;

  bool IsNothing() const { return ItemRef.empty() && XP == 0 && Gold == 0 && !AllGold; }
};

/// XP and gold go to the PC or the party, the item to `receiver`.
void EmitGiveRewards(Script& script, const itemXPstruct& reward, const ObjectRef& receiver);

void EmitTakeStuff(Script& script, const itemXPstruct& stuff);

}  // namespace wrenfold
