#include "engine/emit/cutscene.h"

#include "engine/lines.h"
#include "engine/objects.h"

namespace wrenfold {
namespace {

std::string_view FadeStatement(Fade fade) {
  switch (fade) {
    case Fade::InSlowly:
      return "FadeFromBlack(oPC, FADE_SPEED_SLOW);";
    case Fade::In:
      return "FadeFromBlack(oPC);";
    case Fade::OutSlowly:
      return "FadeToBlack(oPC, FADE_SPEED_SLOW);";
    case Fade::Out:
      return "FadeToBlack(oPC);";
    case Fade::BlackOut:
      return "BlackScreen(oPC);";
    case Fade::RemoveBlackOut:
      return "StopFade(oPC);";
    case Fade::Neither:
      break;
  }
  return "";
}

}  // namespace

void EmitCutscene(Script& script, CutsceneMode mode, Fade fade, bool chaseCamera) {
  if (mode == CutsceneMode::Neither && fade == Fade::Neither && !chaseCamera) return;
  RequirePC(script);
  if (mode != CutsceneMode::Neither) {
    AddAction(script, "SetCutsceneMode(oPC, {});", BoolLiteral(mode == CutsceneMode::Start));
  }
  if (fade != Fade::Neither) AddAction(script, FadeStatement(fade));
  if (chaseCamera) AddAction(script, "SetCameraMode(oPC, CAMERA_MODE_CHASE_CAMERA);");
}

}  // namespace wrenfold
