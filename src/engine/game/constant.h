#pragma once

#include <span>
#include <string_view>

namespace wrenfold {

/// One of the game's constants, and what a list calls it.
struct GameConstant {
  std::string_view Name;
  std::string_view Constant;
};

using ConstantTable = std::span<const GameConstant>;

}  // namespace wrenfold
