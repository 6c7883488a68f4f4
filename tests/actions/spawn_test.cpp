#include <QGroupBox>

#include "support/trees.h"
#include "support/wizard_test.h"

namespace wrenfold {
namespace {

using SpawnTest = WizardTest;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

constexpr char kCreature[] = "Spawn in creature";
constexpr char kPlaceable[] = "Spawn in placeable (eg portal)";
constexpr char kInsufficient[] = "Insufficient data provided. Fill in all required info, please";

const std::string kDeclarations = "\nobject oTarget;\nobject oSpawn;\nlocation lTarget;";
const std::string kDelayedDeclarations = "\nobject oTarget;\nlocation lTarget;";
const std::string kBinding = "\noPC = GetItemActivator();\n";

QTreeWidget& Tree() { return Find<QTreeWidget>("tree"); }

TEST_F(SpawnTest, ACreatureAttacksUnlessItIsDelayed) {
  const auto spawn = [] {
    ClickRow(Tree(), {"Monsters", "Animals", "Bear", "Black bear"});
    Click("Okay - exit!");
  };
  const std::string place = R"(
oTarget = oPC;

lTarget = GetLocation(oTarget);
)";
  const std::string attack = R"(
oSpawn = CreateObject(OBJECT_TYPE_CREATURE, "nw_bearblck", lTarget);

oTarget = oSpawn;

SetIsTemporaryEnemy(oPC, oTarget);

AssignCommand(oTarget, ActionAttack(oPC));

AssignCommand(oTarget, DetermineCombatRound(oPC));

)";
  const std::string delayed = R"(
DelayCommand(3.0, CreateObjectVoid(OBJECT_TYPE_CREATURE, "nw_bearblck", lTarget));

)";
  ExpectAction(kCreature, spawn,
               {kDeclarations + place + attack, kDelayedDeclarations + place + delayed,
                kDeclarations + kBinding + place + attack});
}

TEST_F(SpawnTest, APlaceableAppearsAtAWaypointWithAnEffect) {
  const auto spawn = [] {
    EXPECT_FALSE(IsShown("spawnaction"));
    Type("resref", "PLC_Bones");
    Click("At the waypoint tagged:");
    Type("tag", "WP_\"1\"");
    Choose("visual", "Fireball");
    Click("Okay - exit!");
  };
  const std::string place = R"(
oTarget = GetWaypointByTag("WP_\"1\"");

lTarget = GetLocation(oTarget);
)";
  const std::string atOnce = R"(
oSpawn = CreateObject(OBJECT_TYPE_PLACEABLE, "plc_bones", lTarget);

oTarget = oSpawn;

//Visual effects can't be applied to waypoints, so if it is a WP
//apply to the WP's location instead

int nInt;
nInt = GetObjectType(oTarget);

if (nInt != OBJECT_TYPE_WAYPOINT) DelayCommand(0.5, ApplyEffectToObject(DURATION_TYPE_INSTANT, EffectVisualEffect(VFX_FNF_FIREBALL), oTarget));
else DelayCommand(0.5, ApplyEffectAtLocation(DURATION_TYPE_INSTANT, EffectVisualEffect(VFX_FNF_FIREBALL), GetLocation(oTarget)));

)";
  const std::string delayed = R"(
DelayCommand(3.0, CreateObjectVoid(OBJECT_TYPE_PLACEABLE, "plc_bones", lTarget));

effect eEffect;
eEffect = EffectVisualEffect(VFX_FNF_FIREBALL);

DelayCommand(3.0, ApplyEffectAtLocation(DURATION_TYPE_INSTANT, eEffect, lTarget));

)";
  ExpectAction(kPlaceable, spawn,
               {kDeclarations + place + atOnce, kDelayedDeclarations + place + delayed,
                kDeclarations + kBinding + place + atOnce});
}

TEST_F(SpawnTest, ACreatureTalksAtTheTargetedLocationBeforeItsEffect) {
  StartItemScript();
  OpenAction(kCreature);
  Type("resref", "sage");
  Click("At the targeted location");
  Click("Talk to PC");
  Choose("visual", "Gate");
  Click("Okay - and more!");
  const std::string talk = Added();
  EXPECT_THAT(talk, HasSubstr(kBinding + R"(
lTarget = GetItemActivatedTargetLocation();

oSpawn = CreateObject(OBJECT_TYPE_CREATURE, "sage", lTarget);
)"));
  EXPECT_THAT(talk, HasSubstr(R"(
oTarget = oSpawn;

AssignCommand(oTarget, ActionStartConversation(oPC, ""));

oTarget = oSpawn;

//Visual effects)"));

  // The form is back at its defaults; the tree stays open.
  ClickRow(Tree(), {"NPCs", "Half-orcs", "Half-orc bandit"});
  Click("Okay - and more!");
  EXPECT_THAT(Added(), testing::AllOf(testing::StartsWith("\noTarget = oPC;"),
                                      EndsWith("DetermineCombatRound(oPC));\n\n")));
  EXPECT_TRUE(Tree().topLevelItem(1)->isExpanded());
}

TEST_F(SpawnTest, ADelayHoldsForEverySpawnOfTheDialog) {
  StartNormalScript();
  SetDelay(5);
  OpenAction(kCreature);
  Type("resref", "wolf");
  Choose("visual", "Fireball");
  ExpectRejected("Okay - exit!",
                 "When delaying a spawn and using a vfx, it isn't safe to spawn near the PC");
  Choose("visual", "No visual effect");
  Click("Okay - and more!");

  EXPECT_EQ(Find<QGroupBox>("spawnaction").title(), "No action allowed when delayed");
  EXPECT_FALSE(IsEnabled("spawnaction"));
  Type("resref", "bear");
  Click("Okay - exit!");
  EXPECT_THAT(Added(),
              EndsWith("(5.0, CreateObjectVoid(OBJECT_TYPE_CREATURE, \"bear\", lTarget));\n\n"));
  EXPECT_EQ(Head(), "\n#include \"nw_i0_2q4luskan\"\n");

  // An attack brings a second include, which must get along with the first.
  OpenAction(kCreature);
  Type("resref", "boar");
  Click("Okay - exit!");
  EXPECT_THAT(Added(), Not(HasSubstr("DelayCommand")));
}

TEST_F(SpawnTest, NeedsAResRefAndAPlace) {
  StartItemScript();
  OpenAction(kCreature);
  ExpectRejected("Okay - and more!", kInsufficient);

  StartNormalScript();
  OpenAction(kPlaceable);
  EXPECT_FALSE(IsShown("At the targeted location"));
  Type("resref", "portal");
  Click("Next to the PC");
  ExpectRejected("Okay - exit!", kInsufficient);
  Click("Next to the PC");
  Click("At the waypoint tagged:");
  ExpectRejected("Okay - exit!", kInsufficient);
  EXPECT_EQ(TextOf("resref"), "portal");
}

TEST_F(SpawnTest, EveryLeafWritesItsResRef) {
  const std::tuple<QString, QString, int> trees[] = {{kCreature, "creatures.tsv", 418},
                                                     {kPlaceable, "placeables.tsv", 381}};
  for (const auto& [action, file, leaves] : trees) {
    StartNormalScript();
    OpenAction(action);
    const BlueprintTable table = ReadBlueprints({file}, BlueprintField::ResRef);
    EXPECT_EQ(ExpectEveryLeafByKeys(Tree(), Find<QLineEdit>("resref"), table), leaves);
    Click("Collapse all");
    EXPECT_FALSE(Tree().topLevelItem(0)->isExpanded());
  }
}

TEST_F(SpawnTest, TreesKeepTrailingBlanksAndUnsortedOrders) {
  StartNormalScript();
  OpenAction(kPlaceable);
  ClickRow(Tree(), {"Miscellaneous", "Golem Parts (SoU)  "});
  EXPECT_EQ(TextOf("resref"), "x0_golempartsiro");
  ClickRow(Tree(), {"Miscellaneous", "Golem Parts (SoU)"});
  EXPECT_EQ(TextOf("resref"), "x0_golempartsbon");
  EXPECT_EQ(RowsBelow(Tree(), {"Projectile Trap Origin"})[2], "Projectile Trap, Sleep (SoU)");
}

}  // namespace
}  // namespace wrenfold
