#include "support/wizard_test.h"

namespace wrenfold {
namespace {

using MiscTest = WizardTest;

constexpr char kRow[] = "Miscellaneous functions";
constexpr char kWarning[] = "Insufficient information provided!!!";

TEST_F(MiscTest, RevealsTheMapChangesTheWeatherAndTurns) {
  const auto all = [] {
    for (const char* box : {"map", "weatherbox", "face", "pcTurns", "npcTurns"}) Click(box);
    Type("faceTag", "Altar");
    Type("npcTag", "Priest");
    Click("Okay");
  };
  const std::string plain = R"(
ExploreAreaForPlayer(GetArea(oPC), oPC);

SetWeather(GetArea(oPC), WEATHER_CLEAR);

object oTarget;
oTarget = GetObjectByTag("Altar");

AssignCommand(GetObjectByTag("Priest"), SetFacingPoint(GetPosition(oTarget)));

AssignCommand(oPC, SetFacingPoint(GetPosition(oTarget)));

)";
  const std::string delayed = R"(
DelayCommand(3.0, ExploreAreaForPlayer(GetArea(oPC), oPC));

DelayCommand(3.0, SetWeather(GetArea(oPC), WEATHER_CLEAR));

object oTarget;
oTarget = GetObjectByTag("Altar");

DelayCommand(3.0, AssignCommand(GetObjectByTag("Priest"), SetFacingPoint(GetPosition(oTarget))));

DelayCommand(3.0, AssignCommand(oPC, SetFacingPoint(GetPosition(oTarget))));

)";
  ExpectAction(kRow, all, {plain, delayed, "\noPC = GetItemActivator();\n" + plain});
}

TEST_F(MiscTest, TheWeatherIsChosenOrTyped) {
  StartNormalScript();
  for (const auto& [name, constant] : {std::pair{"Rain", "WEATHER_RAIN"},
                                       {"Snow", "WEATHER_SNOW"},
                                       {"Area default", "WEATHER_USE_AREA_SETTINGS"}}) {
    OpenAction(kRow);
    Click("weatherbox");
    Choose("weather", name);
    Click("Okay");
    EXPECT_EQ(Added(), fmt::format("\nSetWeather(GetArea(oPC), {});\n\n", constant));
  }

  StartNormalScript();
  OpenAction(kRow);
  Click("weatherbox");
  Choose("weather", "Area default");
  for (const char* text : {"", "thick fog", "fog);"}) {
    Type("weather", text);
    ExpectRejected("Okay", kWarning);
  }
  Type("weather", "fog");
  Click("Okay");
  EXPECT_EQ(Added(), "\nSetWeather(GetArea(oPC), WEATHER_FOG);\n\n");
  Discard();
}

TEST_F(MiscTest, NothingIsWrittenUntilAllInputIsComplete) {
  StartItemScript();
  OpenAction(kRow);
  Click("map");
  Click("face");
  Type("faceTag", "Altar");
  ExpectRejected("Okay", kWarning);  // Nobody turns.
  Click("pcTurns");
  Click("npcTurns");
  ExpectRejected("Okay", kWarning);  // The NPC has no tag.
  Type("npcTag", "Priest");
  Type("faceTag", "");
  Click("npcFacesPC");
  ExpectRejected("Okay", kWarning);  // The PC has nothing to face.
  Click("pcTurns");
  Click("npcFacesPC");
  ExpectRejected("Okay", kWarning);  // The NPC has nothing to face.
  Click("npcFacesPC");
  Click("Okay");
  EXPECT_EQ(Added(), R"(
oPC = GetItemActivator();

ExploreAreaForPlayer(GetArea(oPC), oPC);

AssignCommand(GetObjectByTag("Priest"), SetFacingPoint(GetPosition(oPC)));

)");
}

TEST_F(MiscTest, WhatIsSwitchedOffDoesNotCountAndTheDelayStays) {
  StartNormalScript();
  SetDelay(4);
  OpenAction(kRow);
  Type("weather", "");
  for (const char* box : {"face", "pcTurns", "npcTurns", "npcTurns"}) Click(box);
  EXPECT_FALSE(IsEnabled("npcFacesPC"));
  Type("faceTag", "Altar");
  Click("face");
  EXPECT_FALSE(IsEnabled("pcTurns"));
  Click("Okay");
  EXPECT_EQ(Added(), "\n");
  EXPECT_THAT(Title(), testing::EndsWith("delayed by 4 seconds"));
}

}  // namespace
}  // namespace wrenfold
