#pragma once

#include "engine/script.h"

namespace wrenfold {

enum class CutsceneMode { Neither, Start, End };
enum class Fade { Neither, InSlowly, In, OutSlowly, Out, BlackOut, RemoveBlackOut };

void EmitCutscene(Script& script, CutsceneMode mode, Fade fade, bool chaseCamera);

}  // namespace wrenfold
