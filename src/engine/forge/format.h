#pragma once

#include <algorithm>
#include <string_view>

#include "engine/product.h"

// A forge script is also the forge's only save format. Users keep these files, so the layout of the
// header and of the recipes must not change.
namespace wrenfold {

inline constexpr std::string_view kForgeHeader[] = {
    "/*BLACKSMITH SCRIPT",
    "Created by",
    kGeneratorLine,
    "for download info please visit",
    kHomePage,
    "*/",
};

/// Removes the first line from the text, and returns it without its LF or CR LF.
inline std::string_view TakeLine(std::string_view& text) {
  std::string_view line = text.substr(0, text.find('\n'));
  text.remove_prefix(std::min(line.size() + 1, text.size()));
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

}  // namespace wrenfold
