#include "engine/game/visual_effects.h"

namespace wrenfold {
namespace {

constexpr GameConstant kVisualEffects[] = {
    {"Breach", "VFX_IMP_BREACH"},
    {"Death", "VFX_IMP_DEATH"},
    {"Destruction", "VFX_IMP_DESTRUCTION"},
    {"Divine strike fire", "VFX_IMP_DIVINE_STRIKE_FIRE"},
    {"Doom", "VFX_IMP_DOOM"},
    {"Fireball", "VFX_FNF_FIREBALL"},
    {"Firestorm", "VFX_FNF_FIRESTORM"},
    {"Flame", "VFX_IMP_FLAME_M"},
    {"Gate", "VFX_FNF_SUMMON_GATE"},
    {"Greater dispelling", "VFX_FNF_DISPEL_GREATER"},
    {"Holy strike", "VFX_FNF_STRIKE_HOLY"},
    {"Horrid Wilting", "VFX_FNF_HORRID_WILTING"},
    {"Icestorm", "VFX_FNF_ICESTORM"},
    {"Implosion", "VFX_FNF_IMPLOSION"},
    {"Meteor swarm", "VFX_FNF_METEOR_SWARM"},
    {"Nature's balance", "VFX_FNF_NATURES_BALANCE"},
    {"Polymorph", "VFX_IMP_POLYMORPH"},
    {"Powerword kill", "VFX_FNF_PWKILL"},
    {"Powerword stun", "VFX_FNF_PWSTUN"},
    {"Screen Shake", "VFX_FNF_SCREEN_SHAKE"},
    {"Sound Burst", "VFX_FNF_SOUND_BURST"},
    {"Spell mantle", "VFX_IMP_SPELL_MANTLE_USE"},
    {"Summon celestial", "VFX_FNF_SUMMON_CELESTIAL"},
    {"Sunbeam", "VFX_FNF_SUNBEAM"},
    {"Time stop", "VFX_FNF_TIME_STOP"},
    {"Unsummon", "VFX_IMP_UNSUMMON"},
    {"Wail of the banshee", "VFX_FNF_WAIL_O_BANSHEES"},
    {"Weird", "VFX_FNF_WEIRD"},
    {"Word", "VFX_FNF_WORD"},
    {"Bigby's Forceful Hand", "VFX_IMP_BIGBYS_FORCEFUL_HAND"},
};

}  // namespace

ConstantTable VisualEffects() { return kVisualEffects; }

}  // namespace wrenfold
