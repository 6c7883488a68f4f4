#include "engine/emit/cast_spell.h"

#include "engine/game/spells.h"
#include "support/wizard_test.h"
#include "widgets/dialog.h"

namespace wrenfold {
namespace {

using CastSpellTest = WizardTest;

constexpr char kRow[] = "Make someone cast a spell";

TEST_F(CastSpellTest, CastsAtAnObject) {
  const auto cast = [] {
    for (const char* box : {"pc", "otag", "ttarget", "tPC"}) Click(box);
    Type("tag", "wizard1");
    Choose("spell", "Acid fog");
    SetNumber("domainlevel", 5);
    Click("Okay");
  };
  const std::string lookups = R"(
object oCaster;
oCaster = GetObjectByTag("wizard1");

object oTarget;
oTarget = oPC;

)";
  const std::string call =
      "AssignCommand(oCaster, ActionCastSpellAtObject(SPELL_ACID_FOG, oTarget, METAMAGIC_ANY, "
      "TRUE, 5, PROJECTILE_PATH_TYPE_DEFAULT, FALSE))";
  const std::string plain = lookups + call + ";\n\n";
  ExpectAction(kRow, cast,
               {plain, lookups + "DelayCommand(3.0, " + call + ");\n\n",
                "\noPC = GetItemActivator();\n" + plain});
}

TEST_F(CastSpellTest, CastsRealAndFakeSpellsAtAWaypoint) {
  const auto castAtAltar = [this](std::initializer_list<const char*> options) {
    OpenAction(kRow);
    Click("npc");
    Click("The waypoint tagged:");
    Type("waypointtag", "wp_altar");
    Choose("spell", "Camouflage");
    for (const char* option : options) Click(option);
    Click("Okay");
    return Added();
  };
  StartNormalScript();
  EXPECT_THAT(
      castAtAltar({"cheat", "instantspell"}),
      testing::EndsWith("\nAssignCommand(oCaster, ActionCastSpellAtLocation(SPELL_CAMOFLAGE, "
                        "GetLocation(oTarget), METAMAGIC_ANY, FALSE, "
                        "PROJECTILE_PATH_TYPE_DEFAULT, TRUE));\n\n"));
  EXPECT_EQ(castAtAltar({"fake"}), R"(
oCaster = OBJECT_SELF;

oTarget = GetObjectByTag("wp_altar");

AssignCommand(oCaster, ActionCastFakeSpellAtLocation(SPELL_CAMOFLAGE, GetLocation(oTarget), PROJECTILE_PATH_TYPE_DEFAULT));

)");
}

TEST_F(CastSpellTest, AnItemScriptHasATargetedObjectButNoOwner) {
  StartItemScript();
  OpenAction(kRow);
  EXPECT_FALSE(IsEnabled("npc") || IsEnabled("tNPC"));
  for (const char* box : {"pc", "The targeted object", "Cast fake spell instead!"}) Click(box);
  EXPECT_FALSE(IsEnabled("cheat") || IsEnabled("instantspell") || IsEnabled("domainlevel"));
  ExpectRejected("Okay", kInsufficientData);  // No spell.
  Choose("spell", "Aid");
  Click("Okay");
  EXPECT_EQ(Added(), R"(
oPC = GetItemActivator();

object oCaster;
oCaster = oPC;

object oTarget;
oTarget = GetItemActivatedTarget();

AssignCommand(oCaster, ActionCastFakeSpellAtObject(SPELL_AID, oTarget, PROJECTILE_PATH_TYPE_DEFAULT));

)");
}

TEST_F(CastSpellTest, NeedsACasterAndATarget) {
  StartNormalScript();
  OpenAction(kRow);
  EXPECT_FALSE(IsEnabled("ttargeted"));
  Choose("spell", "Aid");
  // Each click leaves one of the two missing, or without its tag.
  for (const char* box : {"tNPC", "otag", "ttarget", "pc", "twaypoint", "twaypoint"}) {
    Click(box);
    ExpectRejected("Okay", kInsufficientData);
  }
}

TEST_F(CastSpellTest, ReadingTheHelpKeepsTheFormAndTheDelay) {
  StartNormalScript();
  SetDelay(3);
  OpenAction(kRow);
  Type("tag", "mage");
  Click("What is a fake spell?");
  EXPECT_EQ(Title(), "What is a fake spell");
  ClickCloseBox();
  EXPECT_EQ(TextOf("tag"), "mage");
  EXPECT_EQ(script().DelaySeconds, 3);
}

TEST(SpellsTest, TheGameKnowsEverySpell) {
  ASSERT_EQ(Spells().size(), 282);
  Script script = ScriptFor();
  for (int row = 0; row < std::ssize(Spells()); ++row) {
    EmitCastSpell(script, {ObjectRef::Owner(), ObjectRef::PC(), false, row}, {});
  }
  ExpectCompiles(script);
  EXPECT_EQ(SpellConstantByIndex(159), "SPELL_PROTECTION__FROM_CHAOS");
  EXPECT_EQ(SpellConstantByIndex(282), "");
}

}  // namespace
}  // namespace wrenfold
