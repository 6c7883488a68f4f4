#include "engine/lines.h"

#include <algorithm>

namespace wrenfold {

std::string IndentLine(std::string_view text, int levels) {
  return std::string(3 * std::max(levels, 0), ' ').append(text);
}

std::string WrapInDelay(std::string_view statement, int seconds) {
  if (seconds == 0) return std::string(statement);
  if (statement.ends_with(';')) statement.remove_suffix(1);
  return fmt::format("DelayCommand({}.0, {});", seconds, statement);
}

void AddScriptLine(Script& script, std::string_view text, bool blankAfter) {
  script.Body.emplace_back(text);
  if (blankAfter) script.Body.emplace_back();
}

void AddLine(Script& script, std::string_view text) {
  AddScriptLine(script, IndentLine(text, script.NestingLevel() + script.ExtraIndent));
}

void AddStatement(Script& script, std::string_view statement) {
  AddLine(script, statement);
  AddScriptLine(script, "");
}

void AddAction(Script& script, std::string_view statement) {
  AddStatement(script, WrapInDelay(statement, script.DelaySeconds));
}

}  // namespace wrenfold
