#include "support/wizard_test.h"

namespace wrenfold {
namespace {

using CompanionTest = WizardTest;
using testing::HasSubstr;

constexpr char kFollowers[] = "Henchmen and other followers";
constexpr char kLevelUp[] = "Click here to level up henchman";
constexpr char kInsufficient[] = "Insufficient data provided.";

/// The texts for a script in which « and » enclose each call that a delay wraps.
ActionTexts Texts(const QString& marked) {
  const std::string plain = QString(marked).remove("«").remove("»").toStdString();
  const QString delayed = QString(marked).replace("«", "DelayCommand(3.0, ").replace("»", ")");
  return {plain, delayed.toStdString(), "\noPC = GetItemActivator();\n" + plain};
}

TEST_F(CompanionTest, OneBoxPartsWithAllFollowers) {
  const auto nuke = [] {
    Click("destroyhench");
    Click("nuke");
    Click("Okay");
  };
  ExpectAction(kFollowers, nuke, Texts(R"(
object oTarget;
oTarget=GetHenchman(oPC);

«RemoveHenchman(oPC, oTarget)»;

oTarget = GetAssociate(ASSOCIATE_TYPE_FAMILIAR, oPC);

if (GetIsPossessedFamiliar(oTarget)) «AssignCommand(oPC, UnpossessFamiliar(oTarget))»;

if (GetIsObjectValid(oTarget)) «DestroyObject(oTarget)»;

oTarget = GetAssociate(ASSOCIATE_TYPE_ANIMALCOMPANION, oPC);

if (GetIsObjectValid(oTarget)) «DestroyObject(oTarget)»;

oTarget = GetAssociate(ASSOCIATE_TYPE_SUMMONED, oPC);

if (GetIsObjectValid(oTarget)) «RemoveSummonedAssociate(oPC, oTarget)»;

if (GetIsObjectValid(oTarget)) «DestroyObject(oTarget)»;

oTarget = GetAssociate(ASSOCIATE_TYPE_DOMINATED, oPC);

if (GetIsObjectValid(oTarget)) «RemoveSpecificEffect(EFFECT_TYPE_DOMINATED, oTarget)»;

if (GetIsObjectValid(oTarget)) «DestroyObject(oTarget)»;

)"));
}

TEST_F(CompanionTest, NoOtherHenchmanThanTheTaggedOneIsDestroyed) {
  const auto replace = [] {
    for (const char* box : {"removehench", "onlytag", "destroyhench", "addhenchman"}) Click(box);
    Type("removetag", "Old");
    Type("henchmantag", "New");
    Click("Okay");
  };
  ExpectAction(kFollowers, replace, Texts(R"(
object oTarget;
oTarget=GetHenchman(oPC);

if (GetTag(oTarget)=="Old")
   {
   «RemoveHenchman(oPC, oTarget)»;
   «DestroyObject(oTarget)»;
   }

oTarget = GetObjectByTag("New");

«AddHenchman(oPC, oTarget)»;

)"));
}

TEST_F(CompanionTest, SummonsAndDominates) {
  const auto gather = [] {
    for (const char* box : {"summonfamiliar", "summonanimal", "summoncreature", "dominatecreature",
                            "summonPermanently"}) {
      Click(box);
    }
    Type("summonresref", "wolf");
    Choose("summonVisual", "Fireball");
    Type("dominatetag", "Orc");
    SetNumber("dominateSeconds", 60);
    Click("Okay");
  };
  ExpectAction(kFollowers, gather, Texts(R"(
«AssignCommand(oPC, SummonFamiliar())»;

«AssignCommand(oPC, SummonAnimalCompanion())»;

effect eEffect;
eEffect = EffectSummonCreature("wolf", VFX_FNF_FIREBALL, 1.0);

«ApplyEffectToObject(DURATION_TYPE_PERMANENT, eEffect, oPC)»;

object oTarget;
oTarget = GetObjectByTag("Orc");

eEffect = EffectDominated();

«AssignCommand(oPC, ApplyEffectToObject(DURATION_TYPE_TEMPORARY, eEffect, oTarget, 60.0))»;

)"));

  OpenAction(kFollowers);
  Click("The PC targeted by the item");
  Click("summoncreature");
  Type("summonresref", "wolf");
  Click("dominatecreature");
  Type("dominatetag", "Orc");
  Click("dominateTemporarily");
  EXPECT_TRUE(IsChecked("dominatePermanently"));
  Click("Okay");
  EXPECT_EQ(Added(), R"(
oPC = GetItemActivatedTarget();

eEffect = EffectSummonCreature("wolf");

ApplyEffectToObject(DURATION_TYPE_TEMPORARY, eEffect, oPC, 240.0);

oTarget = GetObjectByTag("Orc");

eEffect = EffectDominated();

AssignCommand(oPC, ApplyEffectToObject(DURATION_TYPE_PERMANENT, eEffect, oTarget));

)");
}

TEST_F(CompanionTest, ReleasingAloneDestroysNobody) {
  StartNormalScript();
  for (const auto& [box, statement] : {
           std::pair{"addnpc", "oTarget = OBJECT_SELF;\n\nAddHenchman(oPC, oTarget);"},
           {"removehench", "RemoveHenchman"},
           {"unpossess", "UnpossessFamiliar"},
           {"releasesummoned", "RemoveSummonedAssociate"},
           {"releasedominated", "RemoveSpecificEffect"},
       }) {
    OpenAction(kFollowers);
    Click(box);
    Click("Okay");
    EXPECT_THAT(Added(), testing::AllOf(HasSubstr(statement), testing::Not(HasSubstr("Destroy"))));
  }
}

TEST_F(CompanionTest, ABoxThatWouldHaveNoEffectIsRejected) {
  StartNormalScript();
  OpenAction(kFollowers);
  ExpectRejected("Okay", kInsufficient);
  Type("removetag", "Old");
  Click("summonfamiliar");
  for (const auto& [box, missing] : {
           std::pair{"addhenchman", "henchmantag"},
           {"summoncreature", "summonresref"},
           {"dominatecreature", "dominatetag"},
           {"onlytag", "removehench"},
           {"destroyhench", "removehench"},
           {"destroysummoned", "releasesummoned"},
           {"destroydominated", "releasedominated"},
       }) {
    Click(box);
    ExpectRejected("Okay", kInsufficient);
    EXPECT_EQ(Top().focusWidget(), &Find(missing)) << box;
    Click(box);
  }
  Click("removehench");
  Click("onlytag");
  Type("removetag", "");
  ExpectRejected("Okay", kInsufficient);

  // A box that can no longer be reached stands in nobody's way.
  Click("removehench");
  EXPECT_FALSE(IsEnabled("onlytag"));
  Click("Okay");
  EXPECT_EQ(Added(), "\nAssignCommand(oPC, SummonFamiliar());\n\n");
}

TEST_F(CompanionTest, WhoIsNotReleasedIsNotDestroyed) {
  StartNormalScript();
  OpenAction(kFollowers);
  Click("nuke");
  for (const char* box :
       {"removehench", "unpossess", "destroyanimal", "releasesummoned", "releasedominated"}) {
    Click(box);
  }
  for (const char* box : {"destroyfamiliar", "destroysummoned", "destroydominated"}) {
    EXPECT_FALSE(IsChecked(box)) << box;
  }
  ExpectRejected("Okay", kInsufficient);
}

TEST_F(CompanionTest, LevelsUpAndClosesBothDialogs) {
  const auto levelUp = [] {
    Click(kLevelUp);
    Click("toPCLevel");
    Click("Level up this many levels:");
    SetNumber("levels", 2);
    Choose("package", "CLASS_TYPE_FIGHTER");
    Click("Okay");
    EXPECT_EQ(Title(), "Event / action chooser");
  };
  ActionTexts expected = Texts(R"(
object oTarget;
oTarget = GetHenchman(oPC);

int nInt;
if (GetIsObjectValid(oTarget))
   {
   nInt = 2;

   while (nInt>0)
      {
      «LevelUpHenchman(oTarget, CLASS_TYPE_FIGHTER)»;
      nInt--;
      }
   }
)");
  expected.Delayed.insert(expected.Delayed.find("(oTarget, CLASS"), "Void");
  ExpectAction(kFollowers, levelUp, expected);
}

TEST_F(CompanionTest, TheLevelUpNeverCostsWhatWasEnteredNorTheDelay) {
  StartNormalScript();
  SetDelay(2);
  OpenAction(kFollowers);
  Type("henchmantag", "New");
  Click(kLevelUp);
  ExpectRejected("Okay", kInsufficient);
  Click("Cancel");
  EXPECT_EQ(TextOf("henchmantag"), "New");

  Click(kLevelUp);
  Click("Level up to master PC's level (can't level down)");
  Click("Okay");
  EXPECT_THAT(Added(),
              testing::AllOf(HasSubstr("nInt = GetHitDice(oPC) - GetHitDice(oTarget);"),
                             HasSubstr("DelayCommand(2.0, LevelUpHenchmanVoid(oTarget));")));
  EXPECT_EQ(TextOf("henchmantag"), "New");
}

TEST_F(CompanionTest, ItsIncludeGetsAlongWithTheOthers) {
  StartNormalScript(Event::Respawn);
  OpenAction("Attack PC");
  Click("owner");
  Click("Okay - exit!");
  OpenAction(kFollowers);
  Click("releasedominated");
  Click("Okay");
  EXPECT_EQ(Head(), R"(
#include "nw_i0_spells"
#include "nw_i0_generic"
#include "nw_i0_plot"
)");
}

}  // namespace
}  // namespace wrenfold
