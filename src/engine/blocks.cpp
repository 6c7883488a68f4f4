#include "engine/blocks.h"

#include "engine/lines.h"

namespace wrenfold {
namespace {

void BeginBranch(Script& script, const Lines& test, std::string_view description) {
  const int outerLevel = script.NestingLevel() - 1;
  for (const std::string& line : test) AddScriptLine(script, IndentLine(line, outerLevel));
  AddLine(script, "{");

  Block& block = script.Blocks.back();
  block.InspectorLines.push_back(IndentLine(description, outerLevel));
  // What an earlier branch bound has not happened when this one runs.
  script.Binding = block.BindingBefore;
}

}  // namespace

void OpenIf(Script& script, const Lines& test, std::string_view description) {
  script.Blocks.push_back({.BindingBefore = script.Binding});
  BeginBranch(script, test, description);
}

void OpenElseIf(Script& script, Lines test, std::string_view description) {
  AddLine(script, "}");
  test.front().insert(0, "else ");
  BeginBranch(script, test, description);
}

void OpenElse(Script& script) {
  AddLine(script, "}");
  script.Blocks.back().InElse = true;
  BeginBranch(script, {"else"}, "else statement to the above");
}

void CloseBlock(Script& script) {
  const Block& block = script.Blocks.back();
  AddLine(script, "}");
  if (block.InElse) AddScriptLine(script, "");
  if (block.BindingChanged) script.Binding = PCBinding::Unknown;
  script.Blocks.pop_back();
}

}  // namespace wrenfold
