#include "support/wizard_test.h"

namespace wrenfold {
namespace {

class StatChecksTest : public WizardTest {
 protected:
  void SetUp() override { StartConditional(); }

  void Begin(const QStringList& stats) {
    Choose("conditional", "PC stat's - abilities, feats, skill, level, etc.");
    for (const QString& stat : stats) Click(stat);
    Click("Continue");
  }

  void BeginAll() {
    Begin({"Level by class", "DC skill roll", "PC has skill", "Alignment", "Subrace", "Race",
           "Skill rank", "Ability", "Feat", "Multiclass", "Class", "Level", "Gender"});
  }

  /// What the wizard writes for one stat alone.
  std::string Checked(const QString& stat, const std::function<void()>& fill) {
    Begin({stat});
    fill();
    Click("Okay");
    return Added();
  }
};

TEST_F(StatChecksTest, AllStepsAsTheyOpen) {
  BeginAll();
  for (int step = 1; step < 13; ++step) {
    EXPECT_FALSE(IsShown("Okay")) << step;
    Press(Qt::Key_Return);
  }
  EXPECT_FALSE(IsShown("Next"));
  Press(Qt::Key_Return);

  ASSERT_EQ(&Top(), &MainWindow());
  EXPECT_EQ(Head(), "\n");
  EXPECT_EQ(Added(), R"(
if (GetGender(oPC) != GENDER_MALE) return FALSE;

if (!(GetHitDice(oPC) >=  0)) return FALSE;

if (GetClassByPosition(2, oPC) == CLASS_TYPE_INVALID) return FALSE;

if (!GetHasFeat(FEAT_AIR_DOMAIN_POWER, oPC)) return FALSE;

if (!(GetAbilityScore(oPC, ABILITY_CHARISMA) >= 0)) return FALSE;

if (GetRacialType(oPC) != RACIAL_TYPE_DWARF) return FALSE;

if (GetSubRace(oPC) != "") return FALSE;

if (!(GetAlignmentGoodEvil(oPC) == ALIGNMENT_GOOD &&
    GetAlignmentLawChaos(oPC) == ALIGNMENT_LAWFUL))
       return FALSE;

if (GetLevelByClass(CLASS_TYPE_BARBARIAN, oPC) != 5) return FALSE;

)");
}

TEST_F(StatChecksTest, AllStepsTheOtherWayRound) {
  BeginAll();
  Click("Female");
  Click("Next");

  Click("Maximum");
  SetNumber("level", 12);
  Click("Next");

  Click("Must not be any of these classes");
  Click("Harper scout");
  Click("Bard");
  Click("Next");

  Click("Must not be multiclass");
  Click("Next");

  Click("Must not have");
  Choose("featbox", "FEAT_DODGE");
  Click("Next");

  Choose("abilitychoice", "Wisdom");
  Click("Maximum");
  SetNumber("ability", 8);
  Click("Next");

  Click("Must not be");
  Choose("race", "Halforc");
  Click("Next");

  Click("Must not be");
  Type("subrace", "\"Deep\" gnome");
  Click("Next");

  Click("Must not be");
  Choose("alignment", "Chaotic Neutral");
  Click("Next");

  Press(Qt::Key_1);  // Replaces the 0 of the first skill.
  SetNumber("SKILL_TAUNT", 99);
  Click("Next");

  Click("Spot");
  Click("Move silently");
  Click("Next");

  Choose("SKILL_PERSUADE", "Hard");
  Choose("SKILL_LORE", "Medium");
  Choose("SKILL_HEAL", "Easy");
  Click("Next");

  Click("Less than");
  SetNumber("levels", 3);
  Choose("levelclass", "Arcane archer");
  Click("Okay");

  EXPECT_EQ(Head(), "\n#include \"nw_i0_tool\"\n");
  EXPECT_EQ(Added(), R"(
if (GetGender(oPC) != GENDER_FEMALE) return FALSE;

if (!(GetHitDice(oPC) <=  12)) return FALSE;

if ((GetLevelByClass(CLASS_TYPE_BARD, oPC)!=0)||
    (GetLevelByClass(CLASS_TYPE_HARPER, oPC)!=0))
return FALSE;

if (GetClassByPosition(2, oPC) != CLASS_TYPE_INVALID) return FALSE;

if (GetHasFeat(FEAT_DODGE, oPC)) return FALSE;

if (!(GetAbilityScore(oPC, ABILITY_WISDOM) <= 8)) return FALSE;

if (GetRacialType(oPC) == RACIAL_TYPE_HALFORC) return FALSE;

if (GetSubRace(oPC) == "\"Deep\" gnome") return FALSE;

if ((GetAlignmentGoodEvil(oPC) == ALIGNMENT_NEUTRAL &&
    GetAlignmentLawChaos(oPC) == ALIGNMENT_CHAOTIC))
       return FALSE;

if (!(GetSkillRank(SKILL_ANIMAL_EMPATHY, oPC) >= 1)) return FALSE;

if (!(GetSkillRank(SKILL_TAUNT, oPC) >= 99)) return FALSE;

if (!GetHasSkill(SKILL_MOVE_SILENTLY, oPC)) return FALSE;

if (!GetHasSkill(SKILL_SPOT, oPC)) return FALSE;

if (!AutoDC(DC_EASY, SKILL_HEAL, oPC)) return FALSE;

if (!AutoDC(DC_MEDIUM, SKILL_LORE, oPC)) return FALSE;

if (!AutoDC(DC_HARD, SKILL_PERSUADE, oPC)) return FALSE;

if (GetLevelByClass(CLASS_TYPE_ARCANE_ARCHER, oPC) >= 3) return FALSE;

)");
}

TEST_F(StatChecksTest, OneOfSeveralClasses) {
  const auto fill = [] {
    Click("Fighter");
    Click("Wizard");
  };
  EXPECT_EQ(Checked("Class", fill), R"(
if ((GetLevelByClass(CLASS_TYPE_FIGHTER, oPC)==0)&&
    (GetLevelByClass(CLASS_TYPE_WIZARD, oPC)==0))
return FALSE;

)");
}

TEST_F(StatChecksTest, MoreLevelsInAClass) {
  EXPECT_EQ(Checked("Level by class", [] { Click("More than"); }),
            "\nif (GetLevelByClass(CLASS_TYPE_BARBARIAN, oPC) <= 5) return FALSE;\n\n");
}

TEST_F(StatChecksTest, OneAxisOfAlignment) {
  EXPECT_EQ(Checked("Alignment", [] { Choose("alignment", "Any Evil"); }),
            "\nif (!(GetAlignmentGoodEvil(oPC) == ALIGNMENT_EVIL)) return FALSE;\n\n");
  const auto notLawful = [] {
    Click("Must not be");
    Choose("alignment", "Any Lawful");
  };
  EXPECT_EQ(Checked("Alignment", notLawful),
            "\nif (GetAlignmentLawChaos(oPC) == ALIGNMENT_LAWFUL) return FALSE;\n\n");
}

TEST_F(StatChecksTest, AFeatMayBeTypedButMustBeOne) {
  Begin({"Feat", "Race"});
  for (const char* feat : {"", "Power attack"}) {
    Type("featbox", feat);
    ExpectRejected("Next", "Insufficient data provided!");
  }
  Type("featbox", "1234");
  Click("Next");
  EXPECT_EQ(Warning(), "");
  EXPECT_EQ(Added(), "\nif (!GetHasFeat(1234, oPC)) return FALSE;\n\n");
}

TEST_F(StatChecksTest, ClosingMidwayKeepsTheStepsAlreadyLeft) {
  Begin({"Gender", "Level"});
  Click("Next");
  EXPECT_THAT(Shown(), testing::HasSubstr("GENDER_MALE"));
  ClickCloseBox();
  ASSERT_EQ(&Top(), &MainWindow());
  EXPECT_THAT(Shown(), testing::EndsWith("GENDER_MALE) return FALSE;\n\nreturn TRUE;\n}\n"));
}

TEST_F(StatChecksTest, WarnsWhenNoStatIsTicked) {
  Begin({});
  EXPECT_TRUE(IsShown("You must choose at least one stat to check for!"));
  Click("Close");
  EXPECT_EQ(Title(), "Choose stats to check");
}

}  // namespace
}  // namespace wrenfold
