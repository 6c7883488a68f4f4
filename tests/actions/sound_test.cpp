#include "support/wizard_test.h"
#include "widgets/dialog.h"

namespace wrenfold {
namespace {

using SoundTest = WizardTest;

constexpr char kRow[] = "Sound objects, ambient sound, music";

TEST_F(SoundTest, HandlesASoundObject) {
  const auto handle = [] {
    Type("tag", "bell");
    EXPECT_FALSE(IsEnabled("volume"));
    for (const char* box : {"moveToPC", "stop", "play", "setVolume"}) Click(box);
    SetNumber("volume", 100);
    Click("Okay");
  };
  const std::string lookup = "\nobject oTarget;\noTarget = GetObjectByTag(\"bell\");\n";
  const std::string plain = lookup + R"(
SoundObjectSetPosition(oTarget, GetPosition(oPC));

SoundObjectPlay(oTarget);

SoundObjectSetVolume(oTarget, 100);

)";
  const std::string delayed = lookup + R"(
DelayCommand(3.0, SoundObjectSetPosition(oTarget, GetPosition(oPC)));

DelayCommand(3.0, SoundObjectPlay(oTarget));

DelayCommand(3.0, SoundObjectSetVolume(oTarget, 100));

)";
  ExpectAction(kRow, handle, {plain, delayed, "\noPC = GetItemActivator();\n" + plain});
}

TEST_F(SoundTest, ChangesTheSoundAndMusicOfTheArea) {
  StartItemScript();
  OpenAction(kRow);
  for (const QString kind : {"ambient", "music"}) {
    for (const char* box : {"Day", "Night", "Play", "Stop"}) Click(kind + box);
  }
  SetNumber("ambientDayTrack", 0);
  SetNumber("musicDayTrack", 255);
  SetNumber("musicNightTrack", 7);
  Click("Okay");
  EXPECT_EQ(Added(), R"(
oPC = GetItemActivator();

AmbientSoundChangeDay(GetArea(oPC), 0);

AmbientSoundChangeNight(GetArea(oPC), 1);

AmbientSoundPlay(GetArea(oPC));

AmbientSoundStop(GetArea(oPC));

MusicBackgroundChangeDay(GetArea(oPC), 255);

MusicBackgroundChangeNight(GetArea(oPC), 7);

MusicBackgroundPlay(GetArea(oPC));

MusicBackgroundStop(GetArea(oPC));

)");
}

TEST_F(SoundTest, ATagAndSomethingToDoWithItGoTogether) {
  StartNormalScript();
  OpenAction(kRow);
  ExpectRejected("Okay", kInsufficientData);
  Click("Stop playing background music");
  Type("tag", "bell");
  ExpectRejected("Okay", kInsufficientData);
  Type("tag", "");
  Click("Make it stop playing");
  ExpectRejected("Okay", kInsufficientData);
  Type("tag", "bell");
  Click("Okay");
  EXPECT_THAT(Added(), testing::EndsWith(R"(("bell");

SoundObjectStop(oTarget);

MusicBackgroundStop(GetArea(oPC));

)"));
}

}  // namespace
}  // namespace wrenfold
