#pragma once

#include "engine/game/constant.h"

namespace wrenfold {

ConstantTable Animations();

/// Whether the animation repeats, and so needs a duration.
bool Loops(const GameConstant& animation);

}  // namespace wrenfold
