#include "engine/game/effects.h"

namespace wrenfold {
namespace {

constexpr EffectKind kEffects[] = {
    {"Ability Decrease", "EffectAbilityDecrease", EffectInput::Ability},
    {"Ability Increase", "EffectAbilityIncrease", EffectInput::Ability},
    {"AC Decrease", "EffectACDecrease", EffectInput::Number},
    {"AC Increase", "EffectACIncrease", EffectInput::Number},
    {"Attack Decrease", "EffectAttackDecrease", EffectInput::Number},
    {"Attack Increase", "EffectAttackIncrease", EffectInput::Number},
    {"Blindness", "EffectBlindness", EffectInput::None},
    {"Charmed", "EffectCharmed", EffectInput::None},
    {"Concealment", "EffectConcealment", EffectInput::Percent},
    {"Dazed", "EffectDazed", EffectInput::None},
    {"Deaf", "EffectDeaf", EffectInput::None},
    {"Death", "EffectDeath", EffectInput::None},
    {"Haste", "EffectHaste", EffectInput::None},
    {"Heal", "EffectHeal", EffectInput::Number},
    {"Knockdown", "EffectKnockdown", EffectInput::None},
    {"Movement Speed Decrease", "EffectMovementSpeedDecrease", EffectInput::Percent},
    {"Movement Speed Increase", "EffectMovementSpeedIncrease", EffectInput::Percent},
    {"NegativeLevel", "EffectNegativeLevel", EffectInput::Number},
    {"Paralyze", "EffectParalyze", EffectInput::None},
    {"Polymorph", "EffectPolymorph", EffectInput::Polymorph},
    {"Silence", "EffectSilence", EffectInput::None},
    {"Sleep", "EffectSleep", EffectInput::None},
    {"Slow", "EffectSlow", EffectInput::None},
    {"Spell Resistance Decrease", "EffectSpellResistanceDecrease", EffectInput::Number},
    {"Spell Resistance Increase", "EffectSpellResistanceIncrease", EffectInput::Number},
    {"Stunned", "EffectStunned", EffectInput::None},
    {"Ultravision", "EffectUltravision", EffectInput::None},
};

constexpr std::string_view kPolymorphs[] = {
    "POLYMORPH_TYPE_BADGER",
    "POLYMORPH_TYPE_BALOR",
    "POLYMORPH_TYPE_BOAR",
    "POLYMORPH_TYPE_BROWN_BEAR",
    "POLYMORPH_TYPE_CELESTIAL_AVENGER",
    "POLYMORPH_TYPE_CHICKEN",
    "POLYMORPH_TYPE_COW",
    "POLYMORPH_TYPE_DEATH_SLAAD",
    "POLYMORPH_TYPE_DIRE_BADGER",
    "POLYMORPH_TYPE_DIRE_BOAR",
    "POLYMORPH_TYPE_DIRE_BROWN_BEAR",
    "POLYMORPH_TYPE_DIRE_PANTHER",
    "POLYMORPH_TYPE_DIRE_WOLF",
    "POLYMORPH_TYPE_DOOM_KNIGHT",
    "POLYMORPH_TYPE_ELDER_AIR_ELEMENTAL",
    "POLYMORPH_TYPE_ELDER_EARTH_ELEMENTAL",
    "POLYMORPH_TYPE_ELDER_FIRE_ELEMENTAL",
    "POLYMORPH_TYPE_ELDER_WATER_ELEMENTAL",
    "POLYMORPH_TYPE_FIRE_GIANT",
    "POLYMORPH_TYPE_FROST_GIANT_FEMALE",
    "POLYMORPH_TYPE_FROST_GIANT_MALE",
    "POLYMORPH_TYPE_GIANT_SPIDER",
    "POLYMORPH_TYPE_HUGE_AIR_ELEMENTAL",
    "POLYMORPH_TYPE_HUGE_EARTH_ELEMENTAL",
    "POLYMORPH_TYPE_HUGE_FIRE_ELEMENTAL",
    "POLYMORPH_TYPE_HUGE_WATER_ELEMENTAL",
    "POLYMORPH_TYPE_IMP",
    "POLYMORPH_TYPE_IRON_GOLEM",
    "POLYMORPH_TYPE_PANTHER",
    "POLYMORPH_TYPE_PENGUIN",
    "POLYMORPH_TYPE_PIXIE",
    "POLYMORPH_TYPE_QUASIT",
    "POLYMORPH_TYPE_RED_DRAGON",
    "POLYMORPH_TYPE_SUCCUBUS",
    "POLYMORPH_TYPE_TROLL",
    "POLYMORPH_TYPE_UMBER_HULK",
    "POLYMORPH_TYPE_VROCK",
    "POLYMORPH_TYPE_WERECAT",
    "POLYMORPH_TYPE_WERERAT",
    "POLYMORPH_TYPE_WEREWOLF",
    "POLYMORPH_TYPE_WOLF",
    "POLYMORPH_TYPE_YUANTI",
    "POLYMORPH_TYPE_ZOMBIE",
};

constexpr GameConstant kDamageTypes[] = {
    {"Acid", "DAMAGE_TYPE_ACID"},
    {"Bludgeoning", "DAMAGE_TYPE_BLUDGEONING"},
    {"Cold", "DAMAGE_TYPE_COLD"},
    {"Divine", "DAMAGE_TYPE_DIVINE"},
    {"Electrical", "DAMAGE_TYPE_ELECTRICAL"},
    {"Fire", "DAMAGE_TYPE_FIRE"},
    {"Magical", "DAMAGE_TYPE_MAGICAL"},
    {"Negative", "DAMAGE_TYPE_NEGATIVE"},
    {"Piercing", "DAMAGE_TYPE_PIERCING"},
    {"Positive", "DAMAGE_TYPE_POSITIVE"},
    {"Slashing", "DAMAGE_TYPE_SLASHING"},
    {"Sonic", "DAMAGE_TYPE_SONIC"},
};

}  // namespace

std::span<const EffectKind> Effects() { return kEffects; }
std::span<const std::string_view> Polymorphs() { return kPolymorphs; }
ConstantTable DamageTypes() { return kDamageTypes; }

}  // namespace wrenfold
