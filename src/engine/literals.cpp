#include "engine/literals.h"

#include <algorithm>

namespace wrenfold {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsNameCharacter(char c) {
  return IsDigit(c) || c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string_view Trimmed(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

}  // namespace

std::string Quote(std::string_view text) {
  std::string literal = "\"";
  for (; !text.empty(); text.remove_prefix(1)) {
    if (text.starts_with("\r\n")) continue;
    const char c = text.front();
    if (c == '\n' || c == '\r') {
      literal += "\\n";
      continue;
    }
    if (c == '"' || (c == '\\' && !text.starts_with("\\n"))) literal += '\\';
    literal += c;
  }
  return literal + '"';
}

std::optional<std::string> Unquote(std::string_view literal) {
  if (literal.size() < 2 || literal.front() != '"' || literal.back() != '"') return std::nullopt;
  std::string text;
  for (auto rest = literal.substr(1, literal.size() - 2); !rest.empty(); rest.remove_prefix(1)) {
    if (rest.starts_with(R"(\\)") || rest.starts_with(R"(\")")) rest.remove_prefix(1);
    text += rest.front();
  }
  return text;
}

std::string_view BoolLiteral(bool value) { return value ? "TRUE" : "FALSE"; }

std::optional<std::string> FloatLiteral(std::string_view text) {
  text = Trimmed(text);
  std::string_view number = text;
  if (number.starts_with('-') || number.starts_with('+')) number.remove_prefix(1);
  const bool suffixed = number.ends_with('f');
  if (suffixed) number.remove_suffix(1);

  const auto digits = std::ranges::count_if(number, IsDigit);
  const auto points = std::ranges::count(number, '.');
  if (digits == 0 || points > 1 || digits + points != std::ssize(number)) return std::nullopt;
  // The game's compiler refuses a whole number where it wants a float.
  return std::string(text) + (points == 0 && !suffixed ? ".0" : "");
}

bool IsName(std::string_view text) {
  return !text.empty() && !IsDigit(text.front()) && std::ranges::all_of(text, IsNameCharacter);
}

}  // namespace wrenfold
