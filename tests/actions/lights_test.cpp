#include "support/wizard_test.h"

namespace wrenfold {
namespace {

using testing::HasSubstr;
using LightsTest = WizardTest;

constexpr char kLights[] = "Turn lights on or off";

TEST_F(LightsTest, TogglesALight) {
  const auto toggle = [] {
    Type("lighttag", "lamp1");
    Click("Okay - exit!");
  };
  const std::string plain = R"(
object oTarget;
oTarget = GetObjectByTag("lamp1");

if (GetPlaceableIllumination(oTarget))
   {
   AssignCommand(oTarget, PlayAnimation(ANIMATION_PLACEABLE_DEACTIVATE));

   SetPlaceableIllumination (oTarget, FALSE);

   }
else
   {
   AssignCommand(oTarget, PlayAnimation(ANIMATION_PLACEABLE_ACTIVATE));

   SetPlaceableIllumination (oTarget, TRUE);

   }

RecomputeStaticLighting(GetArea(oTarget));

)";
  const std::string delayed = R"(
object oTarget;
oTarget = GetObjectByTag("lamp1");

if (GetPlaceableIllumination(oTarget))
   {
   DelayCommand(3.0, AssignCommand(oTarget, PlayAnimation(ANIMATION_PLACEABLE_DEACTIVATE)));

   DelayCommand(3.0, SetPlaceableIllumination (oTarget, FALSE));

   }
else
   {
   DelayCommand(3.0, AssignCommand(oTarget, PlayAnimation(ANIMATION_PLACEABLE_ACTIVATE)));

   DelayCommand(3.0, SetPlaceableIllumination (oTarget, TRUE));

   }

DelayCommand(3.0, RecomputeStaticLighting(GetArea(oTarget)));

)";
  ExpectAction(kLights, toggle, {plain, delayed, plain});
}

TEST_F(LightsTest, RecomputesTheLightingOnceHoweverTheWindowIsLeft) {
  StartNormalScript();
  OpenAction(kLights);
  EXPECT_FALSE(IsShown("unique"));
  Click("oself");
  EXPECT_FALSE(IsEnabled("lighttag"));
  Click("Turn illumination on");
  Click("Okay - and more!");
  Type("lighttag", "lamp2");
  Click("Turn illumination off");
  Click("Okay - and more!");
  Click("Cancel");
  EXPECT_EQ(Added(), R"(
object oTarget;
oTarget = OBJECT_SELF;

AssignCommand(oTarget, PlayAnimation(ANIMATION_PLACEABLE_ACTIVATE));

SetPlaceableIllumination (oTarget, TRUE);

oTarget = GetObjectByTag("lamp2");

AssignCommand(oTarget, PlayAnimation(ANIMATION_PLACEABLE_DEACTIVATE));

SetPlaceableIllumination (oTarget, FALSE);

RecomputeStaticLighting(GetArea(oTarget));

)");
  EXPECT_THAT(Shown(), HasSubstr("RecomputeStaticLighting"));
}

TEST_F(LightsTest, SwitchesTheTargetOfAnItem) {
  StartItemScript();
  OpenAction(kLights);
  EXPECT_FALSE(IsShown("oself"));
  Click("unique");
  Click("Okay - exit!");
  EXPECT_THAT(Added(), HasSubstr("\noTarget = GetItemActivatedTarget();\n"));
}

TEST_F(LightsTest, WithoutALightNothingIsWrittenAndTheDelayIsUsedUp) {
  StartNormalScript();
  SetDelay(3);
  OpenAction(kLights);
  ExpectRejected("Okay - and more!", "You must designate a light to turn on or off!");
  Click("Cancel");
  EXPECT_EQ(Added(), "\n");
  EXPECT_EQ(Title(), "Event / action chooser");
}

}  // namespace
}  // namespace wrenfold
