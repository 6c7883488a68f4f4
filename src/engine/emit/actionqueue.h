#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/objects.h"
#include "engine/script.h"

namespace wrenfold {

/// What the user must supply for a queued action.
enum class QueueInput { None, Tag, TagOrPC, Item, Animation, Line, Duration };

struct QueueAction {
  std::string_view Name;
  /// The call, with {} where its argument goes.
  std::string_view Call;
  QueueInput Input;
};

std::span<const QueueAction> QueueActions();

struct PlayedAnimation {
  /// A row of `Animations`.
  int Row = 0;
  /// Counts only for an animation that loops.
  int Seconds = 0;
};

/// Nothing, an object, an item's tag or a line to speak, an animation, or seconds.
using QueueArgument = std::variant<std::monostate, ObjectRef, std::string, PlayedAnimation, int>;

/// A series of actions that one subject carries out in turn.
struct ActionQueue {
  ObjectRef Subject;
  /// The subject is looked up once, before the first action.
  bool QueueFirstAction = true;
};

/// Adds one action to the queue. Never delayed.
void EmitAssignCommand(Script& script, ActionQueue& queue, const QueueAction& action,
                       const QueueArgument& argument);

}  // namespace wrenfold
