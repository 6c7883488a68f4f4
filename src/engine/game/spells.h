#pragma once

#include "engine/game/constant.h"

namespace wrenfold {

/// The spells that can be cast: the base game's, then the expansion's.
ConstantTable Spells();

/// The constant of a row of `Spells`; empty if there is no such row.
std::string_view SpellConstantByIndex(int row);

}  // namespace wrenfold
