#include "engine/game/character.h"

#include <algorithm>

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

constexpr GameConstant kRaces[] = {
    {"Dwarf", "RACIAL_TYPE_DWARF"},       {"Gnome", "RACIAL_TYPE_GNOME"},
    {"Elf", "RACIAL_TYPE_ELF"},           {"Half-elf", "RACIAL_TYPE_HALFELF"},
    {"Halfling", "RACIAL_TYPE_HALFLING"}, {"Half-orc", "RACIAL_TYPE_HALFORC"},
    {"Human", "RACIAL_TYPE_HUMAN"},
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

constexpr GameConstant kSkills[] = {
    {"Animal empathy", "SKILL_ANIMAL_EMPATHY"},
    {"Appraise", "SKILL_APPRAISE"},
    {"Craft trap", "SKILL_CRAFT_TRAP"},
    {"Concentration", "SKILL_CONCENTRATION"},
    {"Disable trap", "SKILL_DISABLE_TRAP"},
    {"Discipline", "SKILL_DISCIPLINE"},
    {"Heal", "SKILL_HEAL"},
    {"Hide", "SKILL_HIDE"},
    {"Listen", "SKILL_LISTEN"},
    {"Lore", "SKILL_LORE"},
    {"Move silently", "SKILL_MOVE_SILENTLY"},
    {"Open lock", "SKILL_OPEN_LOCK"},
    {"Parry", "SKILL_PARRY"},
    {"Perform", "SKILL_PERFORM"},
    {"Persuade", "SKILL_PERSUADE"},
    {"Pick pocket", "SKILL_PICK_POCKET"},
    {"Search", "SKILL_SEARCH"},
    {"Set trap", "SKILL_SET_TRAP"},
    {"Spellcraft", "SKILL_SPELLCRAFT"},
    {"Spot", "SKILL_SPOT"},
    {"Taunt", "SKILL_TAUNT"},
    {"Tumble", "SKILL_TUMBLE"},
    {"Use magic device", "SKILL_USE_MAGIC_DEVICE"},
};

constexpr std::string_view kExpansionSkills[] = {"Appraise", "Craft trap", "Tumble",
                                                 "Use magic device"};

constexpr GameConstant kSavingThrows[] = {
    {"Reflex save", "ReflexSave"},
    {"Will save", "WillSave"},
    {"Fortitude save", "FortitudeSave"},
};

constexpr std::string_view kSaveTypes[] = {
    "SAVING_THROW_TYPE_ACID ",   "SAVING_THROW_TYPE_ALL ",         "SAVING_THROW_TYPE_CHAOS ",
    "SAVING_THROW_TYPE_COLD ",   "SAVING_THROW_TYPE_DEATH ",       "SAVING_THROW_TYPE_DISEASE ",
    "SAVING_THROW_TYPE_DIVINE ", "SAVING_THROW_TYPE_ELECTRICITY ", "SAVING_THROW_TYPE_EVIL ",
    "SAVING_THROW_TYPE_FEAR ",   "SAVING_THROW_TYPE_FIRE ",        "SAVING_THROW_TYPE_GOOD ",
    "SAVING_THROW_TYPE_LAW ",    "SAVING_THROW_TYPE_MIND_SPELLS ", "SAVING_THROW_TYPE_NEGATIVE ",
    "SAVING_THROW_TYPE_NONE",    "SAVING_THROW_TYPE_POISON ",      "SAVING_THROW_TYPE_POSITIVE ",
    "SAVING_THROW_TYPE_SONIC ",  "SAVING_THROW_TYPE_SPELL ",       "SAVING_THROW_TYPE_TRAP  ",
};

constexpr Alignment kAlignments[] = {
    {"Lawful Good", "ALIGNMENT_GOOD", "ALIGNMENT_LAWFUL"},
    {"Lawful Neutral", "ALIGNMENT_NEUTRAL", "ALIGNMENT_LAWFUL"},
    {"Lawful Evil", "ALIGNMENT_EVIL", "ALIGNMENT_LAWFUL"},
    {"Neutral Good", "ALIGNMENT_GOOD", "ALIGNMENT_NEUTRAL"},
    {"True Neutral", "ALIGNMENT_NEUTRAL", "ALIGNMENT_NEUTRAL"},
    {"Neutral Evil", "ALIGNMENT_EVIL", "ALIGNMENT_NEUTRAL"},
    {"Chaotic Good", "ALIGNMENT_GOOD", "ALIGNMENT_CHAOTIC"},
    {"Chaotic Neutral", "ALIGNMENT_NEUTRAL", "ALIGNMENT_CHAOTIC"},
    {"Chaotic Evil", "ALIGNMENT_EVIL", "ALIGNMENT_CHAOTIC"},
    {"Any Good", "ALIGNMENT_GOOD", ""},
    {"Any Evil", "ALIGNMENT_EVIL", ""},
    {"Any Lawful", "", "ALIGNMENT_LAWFUL"},
    {"Any Chaotic", "", "ALIGNMENT_CHAOTIC"},
};

}  // namespace

ConstantTable Abilities() { return kAbilities; }
ConstantTable Classes() { return kClasses; }
ConstantTable Races() { return kRaces; }
ConstantTable InventorySlots() { return kInventorySlots; }
ConstantTable Skills() { return kSkills; }
ConstantTable SavingThrows() { return kSavingThrows; }
std::span<const std::string_view> SaveTypes() { return kSaveTypes; }
std::span<const Alignment> Alignments() { return kAlignments; }

std::vector<GameConstant> BasicSkills() {
  std::vector<GameConstant> skills;
  for (const GameConstant& skill : kSkills) {
    if (std::ranges::count(kExpansionSkills, skill.Name) == 0) skills.push_back(skill);
  }
  return skills;
}

}  // namespace wrenfold
