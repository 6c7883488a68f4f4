#include "engine/script.h"

namespace wrenfold {

Lines ClosingLines(const Script& script) {
  if (script.Body.empty()) return {};
  if (script.Kind == ScriptKind::Conditional) return {"return TRUE;", "}"};
  return {"}"};
}

std::string WholeText(const Script& script) {
  const Lines closing = ClosingLines(script);
  std::string text;
  for (const Lines* lines : {&script.Head, &script.Body, &closing}) {
    for (const std::string& line : *lines) text.append(line).append("\r\n");
  }
  return text;
}

}  // namespace wrenfold
