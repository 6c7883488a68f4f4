#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/condition.h"
#include "engine/script.h"

// The text of conditions. A test is the lines from "if (" to the last ")", not yet indented.
namespace wrenfold {

struct TestForm {
  /// An `if` tests that its condition is met; a guard, that it is not.
  bool Met = true;
  std::string_view PC = "oPC";
  /// Stands for the `TestedValue`, where the condition has one.
  std::string_view Value = "nInt";
};

Lines ConditionTest(const Oncecheck& check, const TestForm& form);

/// The expression that must be read before the condition can be tested; empty for most kinds.
std::string TestedValue(const Oncecheck& check, std::string_view pc);

/// Declares `nInt` and loads the `TestedValue` into it. Returns whether there is one.
bool LoadTestedValue(Script& script, const Oncecheck& check);

/// One line for each class, which compares the PC's levels in it with 0.
Lines ClassTest(std::span<const std::string_view> classes, std::string_view comparison,
                std::string_view joiner, std::string_view pc = "oPC");

}  // namespace wrenfold
