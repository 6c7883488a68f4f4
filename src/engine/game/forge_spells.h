#pragma once

#include "engine/game/constant.h"

namespace wrenfold {

/// The spells that a recipe of the item forge can ask for.
ConstantTable ForgeSpells();

}  // namespace wrenfold
