#include "support/wizard_test.h"

namespace wrenfold {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using TeleportTest = WizardTest;

constexpr char kTeleport[] = "Teleport PC";
constexpr char kParty[] = "Teleport entire party";

const std::string kBindUser = "\noPC = GetItemActivator();\n";

const std::string kToGate = R"(
object oTarget;
location lTarget;
oTarget = GetWaypointByTag("wp_gate");

lTarget = GetLocation(oTarget);
)";

const std::string kGuard = R"(
//only do the jump if the location is valid.
//though not flawless, we just check if it is in a valid area.
//the script will stop if the location isn't valid - meaning that
//nothing put after the teleport will fire either.
//the current location won't be stored, either

if (GetAreaFromLocation(lTarget)==OBJECT_INVALID) return;
)";

TEST_F(TeleportTest, JumpsOnceTheUnsummonEffectHasPlayed) {
  const auto teleport = [] {
    Type("target", "wp_gate");
    Click("Store current location first");
    Click("Okay");
  };
  const std::string plain = kToGate + kGuard + R"(
SetLocalLocation(oPC, "qx_stored_loc", GetLocation(oPC));

AssignCommand(oPC, ClearAllActions());

DelayCommand(3.0, AssignCommand(oPC, ActionJumpToLocation(lTarget)));

oTarget = oPC;

//Visual effects can't be applied to waypoints, so if it is a WP
//apply to the WP's location instead

int nInt;
nInt = GetObjectType(oTarget);

if (nInt != OBJECT_TYPE_WAYPOINT) ApplyEffectToObject(DURATION_TYPE_INSTANT, EffectVisualEffect(VFX_IMP_UNSUMMON), oTarget);
else ApplyEffectAtLocation(DURATION_TYPE_INSTANT, EffectVisualEffect(VFX_IMP_UNSUMMON), GetLocation(oTarget));

)";
  const std::string delayed = kToGate + kGuard + R"(
SetLocalLocation(oPC, "qx_stored_loc", GetLocation(oPC));

DelayCommand(3.0, AssignCommand(oPC, ClearAllActions()));

DelayCommand(6.0, AssignCommand(oPC, ActionJumpToLocation(lTarget)));

effect eEffect;
eEffect = EffectVisualEffect(VFX_IMP_UNSUMMON);

DelayCommand(3.0, ApplyEffectToObject(DURATION_TYPE_INSTANT, eEffect, oPC));

)";
  ExpectAction(kTeleport, teleport, {plain, delayed, kBindUser + plain});
}

TEST_F(TeleportTest, JumpsToTheStoredLocationWithoutATag) {
  const auto teleport = [] {
    Click("Teleport to stored location instead");
    EXPECT_FALSE(IsEnabled("target"));
    Click("No");
    Click("Okay");
  };
  const std::string lookup = R"(
object oTarget;
location lTarget;
lTarget = GetLocalLocation(oPC, "qx_stored_loc");
)";
  const std::string plain = lookup + kGuard + R"(
AssignCommand(oPC, ClearAllActions());

AssignCommand(oPC, ActionJumpToLocation(lTarget));

)";
  const std::string delayed = lookup + kGuard + R"(
DelayCommand(3.0, AssignCommand(oPC, ClearAllActions()));

DelayCommand(3.0, AssignCommand(oPC, ActionJumpToLocation(lTarget)));

)";
  ExpectAction(kTeleport, teleport, {plain, delayed, kBindUser + plain});
}

TEST_F(TeleportTest, APartyJumpsAtOnceAndWithoutTheEffect) {
  const auto teleport = [] {
    Type("target", "wp_gate");
    Click(kParty);
    EXPECT_TRUE(IsChecked("No"));
    Click("Yes");
    EXPECT_FALSE(IsChecked(kParty));
    Click(kParty);
    Click("Okay");
  };
  const std::string plain = kToGate + kGuard + R"(
oTarget=GetFirstFactionMember(oPC, FALSE);

while (GetIsObjectValid(oTarget))
   {
   AssignCommand(oTarget, ClearAllActions());

   AssignCommand(oTarget, ActionJumpToLocation(lTarget));
   oTarget=GetNextFactionMember(oPC, FALSE);
   }

)";
  ExpectAction(kTeleport, teleport, {plain, plain, kBindUser + plain});
}

TEST_F(TeleportTest, NeedsATagAndKeepsEvenTheLongestDelayMeanwhile) {
  StartItemScript();
  SetDelay(65535);
  OpenAction(kTeleport);
  ExpectRejected("Okay", "Insufficient data provided.");
  Type("target", R"(the "gate")");
  Click("Okay");
  const std::string added = Added();
  EXPECT_THAT(added, HasSubstr(R"(GetWaypointByTag("the \"gate\""))"));
  EXPECT_THAT(added, HasSubstr("DelayCommand(65538.0, AssignCommand(oPC, ActionJumpToLocation("));
}

TEST_F(TeleportTest, MovesTheItemsUserAlsoAfterAnActionOnItsTarget) {
  StartItemScript();
  OpenAction("Give item(s) / XP / gold");
  SetNumber("XPgive", 1);
  Click("Okay - exit!");
  Added();
  OpenAction(kTeleport);
  Type("target", "wp_gate");
  Click("Okay");
  EXPECT_THAT(Added(), StartsWith(kBindUser));
}

}  // namespace
}  // namespace wrenfold
