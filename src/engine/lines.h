#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "engine/script.h"

namespace wrenfold {

/// Three blanks for each level, then the text.
std::string IndentLine(std::string_view text, int levels);

/// The statement inside a `DelayCommand`; unchanged if `seconds` is 0.
std::string WrapInDelay(std::string_view statement, int seconds);

/// Appends the text as it is, at column 0.
void AddScriptLine(Script& script, std::string_view text, bool blankAfter = false);

/// Appends an indented line: a test, a brace.
void AddLine(Script& script, std::string_view text);

/// Appends an indented statement that is never delayed, and an empty line.
void AddStatement(Script& script, std::string_view statement);

/// Appends an indented statement, delayed if a delay is set, and an empty line.
void AddAction(Script& script, std::string_view statement);

// The same three with a format and its values. Typed text must come through `Quote`.

template <typename First, typename... Rest>
void AddLine(Script& script, fmt::format_string<First, Rest...> format, First&& first,
             Rest&&... rest) {
  AddLine(script, fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

template <typename First, typename... Rest>
void AddStatement(Script& script, fmt::format_string<First, Rest...> format, First&& first,
                  Rest&&... rest) {
  AddStatement(script, fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

template <typename First, typename... Rest>
void AddAction(Script& script, fmt::format_string<First, Rest...> format, First&& first,
               Rest&&... rest) {
  AddAction(script, fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

/// While one lives, lines are indented one level deeper.
class Deeper {
 public:
  explicit Deeper(Script& script) : script_(script) { ++script_.ExtraIndent; }
  ~Deeper() { --script_.ExtraIndent; }
  Deeper(const Deeper&) = delete;
  Deeper& operator=(const Deeper&) = delete;

 private:
  Script& script_;
};

}  // namespace wrenfold
