#include "engine/game/character.h"

namespace wrenfold {
namespace {

constexpr GameConstant kAbilities[] = {
    {"Charisma", "ABILITY_CHARISMA"},   {"Constitution", "ABILITY_CONSTITUTION"},
    {"Dexterity", "ABILITY_DEXTERITY"}, {"Intelligence", "ABILITY_INTELLIGENCE"},
    {"Strength", "ABILITY_STRENGTH"},   {"Wisdom", "ABILITY_WISDOM"},
};

constexpr GameConstant kClasses[] = {
    {"Barbarian", "CLASS_TYPE_BARBARIAN"}, {"Bard", "CLASS_TYPE_BARD"},
    {"Cleric", "CLASS_TYPE_CLERIC"},       {"Druid", "CLASS_TYPE_DRUID"},
    {"Fighter", "CLASS_TYPE_FIGHTER"},     {"Monk", "CLASS_TYPE_MONK"},
    {"Paladin", "CLASS_TYPE_PALADIN"},     {"Ranger", "CLASS_TYPE_RANGER"},
    {"Rogue", "CLASS_TYPE_ROGUE"},         {"Sorcerer", "CLASS_TYPE_SORCERER"},
    {"Wizard", "CLASS_TYPE_WIZARD"},       {"Arcane archer", "CLASS_TYPE_ARCANE_ARCHER"},
    {"Assassin", "CLASS_TYPE_ASSASSIN"},   {"Blackguard", "CLASS_TYPE_BLACKGUARD"},
    {"Harper scout", "CLASS_TYPE_HARPER"}, {"Shadowdancer", "CLASS_TYPE_SHADOWDANCER"},
};

constexpr GameConstant kInventorySlots[] = {
    {"Helmet", "INVENTORY_SLOT_HEAD"},
    {"Chest (armor and clothing)", "INVENTORY_SLOT_CHEST"},
    {"Boots", "INVENTORY_SLOT_BOOTS"},
    {"Bracers", "INVENTORY_SLOT_ARMS"},
    {"Right hand", "INVENTORY_SLOT_RIGHTHAND"},
    {"Left hand", "INVENTORY_SLOT_LEFTHAND"},
    {"Cloak", "INVENTORY_SLOT_CLOAK"},
    {"Left hand ring", "INVENTORY_SLOT_LEFTRING"},
    {"Right hand ring", "INVENTORY_SLOT_RIGHTRING"},
    {"Amulets", "INVENTORY_SLOT_NECK"},
    {"Belt", "INVENTORY_SLOT_BELT"},
    {"Arrows", "INVENTORY_SLOT_ARROWS"},
    {"Bullets", "INVENTORY_SLOT_BULLETS"},
    {"Bolts", "INVENTORY_SLOT_BOLTS"},
    {"Creature lefthand claw", "INVENTORY_SLOT_CWEAPON_L"},
    {"Creature righthand claw", "INVENTORY_SLOT_CWEAPON_R"},
    {"Creature bite weapon", "INVENTORY_SLOT_CWEAPON_B"},
    {"Creature hide", "INVENTORY_SLOT_CARMOUR"},
};

}  // namespace

ConstantTable Abilities() { return kAbilities; }
ConstantTable Classes() { return kClasses; }
ConstantTable InventorySlots() { return kInventorySlots; }

}  // namespace wrenfold
