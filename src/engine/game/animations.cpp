#include "engine/game/animations.h"

namespace wrenfold {
namespace {

constexpr GameConstant kAnimations[] = {
    {"Bow (no duration)", "ANIMATION_FIREFORGET_BOW"},
    {"Drink (no duration)", "ANIMATION_FIREFORGET_DRINK"},
    {"Greeting (no duration)", "ANIMATION_FIREFORGET_GREETING"},
    {"Head turn left (no duration)", "ANIMATION_FIREFORGET_HEAD_TURN_LEFT"},
    {"Head turn right (no duration)", "ANIMATION_FIREFORGET_HEAD_TURN_RIGHT"},
    {"Pause, bored (no duration)", "ANIMATION_FIREFORGET_PAUSE_BORED"},
    {"Pause, scratch head (no duration)", "ANIMATION_FIREFORGET_PAUSE_SCRATCH_HEAD"},
    {"Read (no duration)", "ANIMATION_FIREFORGET_READ"},
    {"Salute (no duration)", "ANIMATION_FIREFORGET_SALUTE"},
    {"Steal (no duration)", "ANIMATION_FIREFORGET_STEAL"},
    {"Taunt (no duration)", "ANIMATION_FIREFORGET_TAUNT"},
    {"Victory 1 (no duration)", "ANIMATION_FIREFORGET_VICTORY1"},
    {"Victory 2 (no duration)", "ANIMATION_FIREFORGET_VICTORY2"},
    {"Victory 3 (no duration)", "ANIMATION_FIREFORGET_VICTORY3"},
    {"Dead front (requires duration)", "ANIMATION_LOOPING_DEAD_FRONT"},
    {"Get from low (requires duration)", "ANIMATION_LOOPING_GET_LOW"},
    {"Get from waist height (requires duration)", "ANIMATION_LOOPING_GET_MID"},
    {"Listen (requires duration)", "ANIMATION_LOOPING_LISTEN"},
    {"Look far (requires duration)", "ANIMATION_LOOPING_LOOK_FAR"},
    {"Meditate (requires duration)", "ANIMATION_LOOPING_MEDITATE"},
    {"Pause (requires duration)", "ANIMATION_LOOPING_PAUSE"},
    {"Pause, 2 (requires duration)", "ANIMATION_LOOPING_PAUSE2"},
    {"Pause, drunk (requires duration)", "ANIMATION_LOOPING_PAUSE_DRUNK"},
    {"Pause, tired (requires duration)", "ANIMATION_LOOPING_PAUSE_TIRED"},
    {"Sitting in chair (requires duration)", "ANIMATION_LOOPING_SIT_CHAIR"},
    {"Sitting crosslegged (requires duration)", "ANIMATION_LOOPING_SIT_CROSS"},
    {"Talk forcefully (requires duration)", "ANIMATION_LOOPING_TALK_FORCEFUL"},
    {"Talk laughing (requires duration)", "ANIMATION_LOOPING_TALK_LAUGHING"},
    {"Talk normal (requires duration)", "ANIMATION_LOOPING_TALK_NORMAL"},
    {"Talk pleading (requires duration)", "ANIMATION_LOOPING_TALK_PLEADING"},
    {"Worship (requires duration)", "ANIMATION_LOOPING_WORSHIP"},
};

}  // namespace

ConstantTable Animations() { return kAnimations; }

bool Loops(const GameConstant& animation) {
  return animation.Constant.starts_with("ANIMATION_LOOPING_");
}

}  // namespace wrenfold
