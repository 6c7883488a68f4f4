#pragma once

#include <string>

#include "engine/condition.h"
#include "engine/objects.h"
#include "engine/script.h"

// Guards stand outside any block, before the first action. Each stops the script by itself.
namespace wrenfold {

enum class DenyAction { Return, SendMessage, JumpToWaypoint, ReturnFalse };

/// What a guard does when the PC does not meet its condition.
struct Denial {
  DenyAction Action = DenyAction::Return;
  /// The message, or the tag of the waypoint.
  std::string DenyText;
};

/// The body of the test that was just written.
void EmitDenyAction(Script& script, const Denial& denial);

void EmitRestrictionGuard(Script& script, const Oncecheck& check, const Denial& denial);

/// The journal check of a starting conditional.
void EmitJournalGuard(Script& script, const JournalCondition& journal);

/// Lets the script run once for each `holder`, which remembers that under the tag of the owner.
void EmitDoOnceGuard(Script& script, const ObjectRef& holder);

/// Follows the kill event. With `creditMaster`, a follower's kill counts as its PC's.
void EmitKillerGuard(Script& script, bool creditMaster);

}  // namespace wrenfold
