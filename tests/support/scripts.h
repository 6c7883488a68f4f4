#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/emit/skeleton.h"
#include "engine/script.h"

namespace wrenfold {

/// The lines as a test writes them in a raw string that opens with a line break.
std::string AsText(std::span<const std::string> lines);

/// A file of tests/golden, in the form of `AsText`.
std::string Golden(std::string_view name);

/// Leaves the text where `./dev test` has it checked for whether the game would compile it.
void ExpectCompiles(std::string_view text);
/// The same for a script, whose open blocks are finished first.
void ExpectCompiles(Script script);

/// For testing an emitter alone: a script that is ready for its first action.
Script ScriptFor(Event event = Event::Conversation);
Script ItemScript();

/// What the step appends to the script, in the form of `AsText`.
template <typename Step>
std::string Written(Script& script, Step step) {
  const size_t before = script.Body.size();
  step();
  return AsText(std::span(script.Body).subspan(before));
}

}  // namespace wrenfold
