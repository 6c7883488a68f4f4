#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wrenfold {

/// Typed text as a string literal, quotes included. A typed `\n` stays: it is the game's line
/// break.
std::string Quote(std::string_view text);

/// Undoes `Quote`; nothing if the text does not stand in quotes. A backslash that escapes nothing
/// stays.
std::optional<std::string> Unquote(std::string_view literal);

/// "TRUE" or "FALSE".
std::string_view BoolLiteral(bool value);

/// Typed text as a float literal, or nothing if it is not a decimal number.
std::optional<std::string> FloatLiteral(std::string_view text);

/// Whether the text could name a constant: letters, digits and underscores, not led by a digit.
bool IsName(std::string_view text);

}  // namespace wrenfold
