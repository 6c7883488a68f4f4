#pragma once

#include <span>
#include <string_view>

#include "engine/script.h"

namespace wrenfold {

enum class ScriptType { Conditional, Normal, Forge, UniquePower, Acquire };

/// What fires a normal script.
enum class Event {
  Conversation,
  Enter,
  Use,
  Kill,
  Open,
  HostileAct,
  Perception,
  Heartbeat,
  PlayerDeath,
  Respawn,
};

struct EventRow {
  std::string_view Name;
  /// The expression that yields the PC.
  std::string_view PC;
  /// Tells the user where in the toolset the script goes.
  std::string_view Placement;
};

/// One row for each `Event`, in that order.
std::span<const EventRow> Events();

/// Begins a new script: the header comment and the opening of its function. The forge writes all of
/// its script itself, so that type begins empty.
void EmitSkeleton(Script& script, ScriptType type);

/// Follows the skeleton of a normal script.
void EmitEvent(Script& script, Event event);

/// Stops the script for anyone but a PC, unless the user has opted out of that.
void EmitPCGuard(Script& script);

}  // namespace wrenfold
