#pragma once

#include <string_view>

#include "engine/script.h"

// The if / else structure. A test stands at the level of the statements around it; its braces stand
// one level deeper, with the statements inside. A `test` is the lines from "if (" to the last ")".
namespace wrenfold {

void OpenIf(Script& script, const Lines& test, std::string_view description);

/// Ends the open branch and begins the next one of the same `if`.
void OpenElseIf(Script& script, Lines test, std::string_view description);
void OpenElse(Script& script);

/// Finishes the innermost `if`.
void CloseBlock(Script& script);

}  // namespace wrenfold
