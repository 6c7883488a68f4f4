#pragma once

#include "engine/game/constant.h"

namespace wrenfold {

/// The thirty visual effects on offer.
ConstantTable VisualEffects();

}  // namespace wrenfold
