#include "support/wizard_test.h"

namespace wrenfold {
namespace {

using CutsceneTest = WizardTest;

constexpr char kRow[] = "Cutscenes";

TEST_F(CutsceneTest, StartsFadesAndChases) {
  const auto start = [] {
    for (const char* item : {"Start cutscene", "Fade out slowly", "Yes", "Okay"}) Click(item);
  };
  const std::string plain = R"(
SetCutsceneMode(oPC, TRUE);

FadeToBlack(oPC, FADE_SPEED_SLOW);

SetCameraMode(oPC, CAMERA_MODE_CHASE_CAMERA);

)";
  const std::string delayed = R"(
DelayCommand(3.0, SetCutsceneMode(oPC, TRUE));

DelayCommand(3.0, FadeToBlack(oPC, FADE_SPEED_SLOW));

DelayCommand(3.0, SetCameraMode(oPC, CAMERA_MODE_CHASE_CAMERA));

)";
  ExpectAction(kRow, start, {plain, delayed, "\noPC = GetItemActivator();\n" + plain});
}

TEST_F(CutsceneTest, EachChoiceWritesItsStatementAndTheDelayStays) {
  const std::pair<const char*, const char*> cases[] = {
      {"End cutscene", "SetCutsceneMode(oPC, FALSE)"},
      {"Fade in slowly", "FadeFromBlack(oPC, FADE_SPEED_SLOW)"},
      {"Fade in medium speed", "FadeFromBlack(oPC)"},
      {"Fade out medium speed", "FadeToBlack(oPC)"},
      {"Immediately black-out screen", "BlackScreen(oPC)"},
      {"Immediately remove black-out", "StopFade(oPC)"},
  };
  StartNormalScript();
  SetDelay(4);
  for (const auto& [item, call] : cases) {
    OpenAction(kRow);
    Click(item);
    Click("Okay");
    EXPECT_EQ(Added(), fmt::format("\nDelayCommand(4.0, {});\n\n", call));
  }
}

TEST_F(CutsceneTest, NoChoiceWritesNothing) {
  StartItemScript();
  OpenAction(kRow);
  Click("Okay");
  EXPECT_EQ(Title(), "Event / action chooser");
  EXPECT_EQ(Added(), "\n");
}

}  // namespace
}  // namespace wrenfold
