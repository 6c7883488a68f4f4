#pragma once

#include <algorithm>
#include <string_view>

namespace wrenfold {

/// Removes the text up to and including the first separator, and returns what stood before that.
inline std::string_view TakeUntil(std::string_view& text, char separator) {
  const std::string_view taken = text.substr(0, text.find(separator));
  text.remove_prefix(std::min(taken.size() + 1, text.size()));
  return taken;
}

}  // namespace wrenfold
