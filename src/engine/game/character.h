#pragma once

#include "engine/game/constant.h"

// What a character can be and have, each in the order in which the lists show it.
namespace wrenfold {

ConstantTable Abilities();
ConstantTable Classes();
ConstantTable InventorySlots();

/// The constants alone: the list shows them as they are.
std::span<const std::string_view> Feats();

}  // namespace wrenfold
