#pragma once

#include <vector>

#include "engine/game/constant.h"

// What a character can be and have, each in the order in which the lists show it.
namespace wrenfold {

ConstantTable Abilities();
ConstantTable Classes();
ConstantTable Races();
ConstantTable InventorySlots();

ConstantTable Skills();
/// The skills that the game has without its expansions.
std::vector<GameConstant> BasicSkills();

/// Each `Constant` is the function that rolls the save.
ConstantTable SavingThrows();
/// What a save is made against. The list shows the constants as they are.
std::span<const std::string_view> SaveTypes();

/// A constant for each axis; none for an axis that does not matter, as in "Any Good".
struct Alignment {
  std::string_view Name;
  std::string_view GoodEvil;
  std::string_view LawChaos;
};

std::span<const Alignment> Alignments();

/// The constants alone: the list shows them as they are.
std::span<const std::string_view> Feats();

}  // namespace wrenfold
