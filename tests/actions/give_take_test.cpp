#include "support/wizard_test.h"

namespace wrenfold {
namespace {

using GiveTakeTest = WizardTest;

constexpr char kGive[] = "Give item(s) / XP / gold";
constexpr char kTake[] = "Take item(s) / XP / gold";
constexpr char kCreateItem[] = "Create item in somebody's inventory";

TEST_F(GiveTakeTest, Gives) {
  const auto give = [] {
    SetNumber("XPgive", 100);
    SetNumber("goldgive", 20);
    Click("To everyone in party");
    Type("resrefgive", "NW_Sword");
    Click("Okay - exit!");
  };
  const std::string plain = R"(
RewardPartyXP(100, oPC, TRUE);

RewardPartyGP(20, oPC, TRUE);

CreateItemOnObject("nw_sword", oPC);

)";
  const std::string delayed = R"(
DelayCommand(3.0, RewardPartyXP(100, oPC, TRUE));

DelayCommand(3.0, RewardPartyGP(20, oPC, TRUE));

DelayCommand(3.0, CreateItemOnObjectVoid("nw_sword", oPC));

)";
  ExpectAction(kGive, give, {plain, delayed, "\noPC = GetItemActivatedTarget();\n" + plain});
}

TEST_F(GiveTakeTest, Takes) {
  const auto take = [] {
    SetNumber("XPtake", 50);
    SetNumber("goldtake", 20);
    Type("tagtake", "Key");
    Click("Okay - exit!");
  };
  const std::string plain = R"(
RemoveXPFromParty(50, oPC, FALSE);

object oItem;
oItem = GetItemPossessedBy(oPC, "Key");

if (GetIsObjectValid(oItem))
   DestroyObject(oItem);

AssignCommand(oPC, TakeGoldFromCreature(20, oPC, TRUE));

)";
  const std::string delayed = R"(
DelayCommand(3.0, RemoveXPFromParty(50, oPC, FALSE));

object oItem;
oItem = GetItemPossessedBy(oPC, "Key");

if (GetIsObjectValid(oItem))
   DelayCommand(3.0, DestroyObject(oItem));

DelayCommand(3.0, AssignCommand(oPC, TakeGoldFromCreature(20, oPC, TRUE)));

)";
  ExpectAction(kTake, take, {plain, delayed, "\noPC = GetItemActivatedTarget();\n" + plain});
}

TEST_F(GiveTakeTest, AllGoldOverridesTheAmount) {
  StartNormalScript();
  OpenAction(kTake);
  SetNumber("goldtake", 20);
  Click("Just take all gold!");
  Click("Okay - exit!");
  EXPECT_EQ(Added(), R"(
int nInt;
nInt=GetGold(oPC);

AssignCommand(oPC, TakeGoldFromCreature(nInt, oPC, TRUE));

)");
}

TEST_F(GiveTakeTest, CreatesAnItemOnATaggedObject) {
  const auto create = [] {
    Type("resrefgive", "gem");
    Type("onobject", "Chest");
    Click("Okay - exit!");
  };
  const std::string lookup = "\nobject oTarget;\noTarget = GetObjectByTag(\"Chest\");\n\n";
  const std::string plain = lookup + "CreateItemOnObject(\"gem\", oTarget);\n\n";
  const std::string delayed =
      lookup + "DelayCommand(3.0, CreateItemOnObjectVoid(\"gem\", oTarget));\n\n";
  ExpectAction(kCreateItem, create, {plain, delayed, plain});
}

TEST_F(GiveTakeTest, CreatesAnItemOnTheOwnerOrOnTheItemsTarget) {
  StartNormalScript();
  OpenAction(kCreateItem);
  EXPECT_FALSE(IsShown("unique"));
  Type("resrefgive", "gem");
  Click("Create item on the owner of the script");
  EXPECT_FALSE(IsEnabled("onobject"));
  Click("Okay - and more!");
  EXPECT_EQ(Added(), "\nCreateItemOnObject(\"gem\", OBJECT_SELF);\n\n");
  EXPECT_TRUE(IsEnabled("onobject"));

  StartItemScript();
  OpenAction(kCreateItem);
  EXPECT_FALSE(IsShown("owner"));
  Type("resrefgive", "gem");
  Click("Create item on the target of the activated item");
  Click("Okay - exit!");
  EXPECT_EQ(Added(), "\noPC = GetItemActivatedTarget();\n\nCreateItemOnObject(\"gem\", oPC);\n\n");
}

TEST_F(GiveTakeTest, AndMoreClearsTheFormButKeepsThePCAndTheDelay) {
  StartItemScript();
  SetDelay(2);
  OpenAction(kGive);
  Click("The PC using the object");
  Click("To everyone in party");
  SetNumber("XPgive", 7);
  Click("Okay - and more!");
  EXPECT_THAT(Shown(), testing::EndsWith("RewardPartyXP(7, oPC, TRUE));\n\n"));
  SetNumber("goldgive", 8);
  Click("Okay - exit!");
  EXPECT_EQ(Added(), R"(
oPC = GetItemActivator();

DelayCommand(2.0, RewardPartyXP(7, oPC, TRUE));

DelayCommand(2.0, RewardPartyGP(8, oPC, FALSE));

)");
}

TEST_F(GiveTakeTest, IncompleteInputIsRejectedAndKept) {
  StartNormalScript();
  OpenAction(kGive);
  ExpectRejected("Okay - exit!", "You've chosen nothing to give!");
  Click("Cancel");

  OpenAction(kTake);
  ExpectRejected("Okay - and more!", "You've chosen nothing to take!");
  Click("Cancel");

  OpenAction(kCreateItem);
  Type("resrefgive", "gem");
  ExpectRejected("Okay - and more!", "You must provide more info!");
  EXPECT_EQ(TextOf("resrefgive"), "gem");
  Type("resrefgive", "");
  Type("onobject", "Chest");
  ExpectRejected("Okay - exit!", "You must provide more info!");
}

TEST_F(GiveTakeTest, AwkwardTextReachesTheScriptWhole) {
  const std::string tail(1000, 'x');
  StartNormalScript();
  SetDelay(1);
  OpenAction(kCreateItem);
  Type("resrefgive", QString::fromStdString(R"(a"b\ %1 {} é)" + tail));
  Click("owner");
  Click("Okay - exit!");
  EXPECT_EQ(Added(), R"(
DelayCommand(1.0, CreateItemOnObjectVoid("a\"b\\ %1 {} é)" +
                         tail + "\", OBJECT_SELF));\n\n");
}

}  // namespace
}  // namespace wrenfold
