#include <QComboBox>

#include "support/wizard_test.h"

namespace wrenfold {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

constexpr char kEffect[] = "Apply an effect (including death!)";
constexpr char kInsufficient[] = "Insufficient data provided!";

class EffectTest : public WizardTest {
 protected:
  void ExpectSends(const QString& expression) {
    Click("Okay - and more!");
    EXPECT_THAT(Added(), HasSubstr("\neEffect = " + expression.toStdString() + ";\n"));
  }
};

QStringList Items(const QString& name) {
  const auto& list = Find<QComboBox>(name);
  QStringList items;
  for (int row = 0; row < list.count(); ++row) items << list.itemText(row);
  return items;
}

TEST_F(EffectTest, LastsAMinuteOnThePCByDefault) {
  const auto apply = [] {
    Choose("effectlist", "Haste");
    Click("Okay - exit!");
  };
  const std::string effect = R"(
object oTarget;
oTarget = oPC;

effect eEffect;
eEffect = EffectHaste();
)";
  const std::string plain = effect + R"(
ApplyEffectToObject(DURATION_TYPE_TEMPORARY, eEffect, oTarget, 60.0f);

)";
  const std::string delayed = effect + R"(
DelayCommand(3.0, ApplyEffectToObject(DURATION_TYPE_TEMPORARY, eEffect, oTarget, 60.0f));

)";
  ExpectAction(kEffect, apply, {plain, delayed, "\noPC = GetItemActivator();\n" + plain});
}

TEST_F(EffectTest, TakesOneTargetAndOneDuration) {
  StartNormalScript();
  OpenAction(kEffect);
  EXPECT_FALSE(IsEnabled("unique"));
  Choose("effectlist", "Slow");
  Click("owner");
  Click("Apply to the object tagged");
  Type("tag", "ogre");
  Click("Permanently (until removed)");
  Click("Okay - and more!");
  EXPECT_EQ(Added(), R"(
object oTarget;
oTarget = GetObjectByTag("ogre");

effect eEffect;
eEffect = EffectSlow();

ApplyEffectToObject(DURATION_TYPE_PERMANENT, eEffect, oTarget);

)");

  Choose("effectlist", "Slow");
  Click("owner");
  SetNumber("seconds", 1);
  Click("Okay - exit!");
  EXPECT_EQ(Added(), R"(
oTarget = OBJECT_SELF;

eEffect = EffectSlow();

ApplyEffectToObject(DURATION_TYPE_TEMPORARY, eEffect, oTarget, 1.0f);

)");

  StartItemScript();
  OpenAction(kEffect);
  EXPECT_FALSE(IsEnabled("owner"));
  Choose("effectlist", "Slow");
  Click("Apply to the targeted object");
  Click("Okay - exit!");
  EXPECT_THAT(Added(), StartsWith(R"(
oPC = GetItemActivator();

object oTarget;
oTarget = GetItemActivatedTarget();
)"));
}

TEST_F(EffectTest, EachEffectAsksForWhatItNeeds) {
  const QStringList inPercent = {"Concealment", "Movement Speed Decrease",
                                 "Movement Speed Increase"};
  StartNormalScript();
  OpenAction(kEffect);
  const QStringList effects = Items("effectlist");
  EXPECT_EQ(effects.size(), 27);
  for (const QString& effect : effects) {
    Choose("effectlist", effect);
    QString arguments;
    if (effect.startsWith("Ability")) {
      Choose("ability", "Strength");
      SetNumber("abilityvalue", 2);
      arguments = "ABILITY_STRENGTH, 2";
    } else if (inPercent.contains(effect)) {
      SetNumber("percentvalue", 50);
      arguments = "50";
    } else if (effect.endsWith("crease") || effect == "Heal" || effect == "NegativeLevel") {
      SetNumber("numbervalue", 7);
      arguments = "7";
    } else if (effect == "Polymorph") {
      arguments = "POLYMORPH_TYPE_BADGER";
    } else {
      EXPECT_TRUE(IsShown("NONE!")) << effect.toStdString();
    }
    ExpectSends("Effect" + QString(effect).remove(' ') + "(" + arguments + ")");
  }
}

TEST_F(EffectTest, WritesEachAbilityAndEachPolymorph) {
  StartNormalScript();
  OpenAction(kEffect);
  for (const QString ability :
       {"Charisma", "Constitution", "Dexterity", "Intelligence", "Strength", "Wisdom"}) {
    Choose("effectlist", "Ability Increase");
    Choose("ability", ability);
    ExpectSends("EffectAbilityIncrease(ABILITY_" + ability.toUpper() + ", 0)");
  }

  Choose("effectlist", "Polymorph");
  const QStringList polymorphs = Items("polylist");
  EXPECT_EQ(polymorphs.size(), 43);
  for (const QString& polymorph : polymorphs) {
    Choose("polylist", polymorph);
    ExpectSends("EffectPolymorph(" + polymorph + ")");
    Choose("effectlist", "Polymorph");
  }
}

TEST_F(EffectTest, TheChoiceIsLockedUntilTheFormIsCleared) {
  StartNormalScript();
  OpenAction(kEffect);
  Choose("effectlist", "Ability Decrease");
  EXPECT_FALSE(IsEnabled("effectlist"));
  EXPECT_EQ(Top().focusWidget(), &Find("ability"));
  Choose("ability", "Wisdom");
  Click("owner");
  Click("Okay - and more!");
  Added();
  EXPECT_TRUE(IsEnabled("effectlist"));
  EXPECT_FALSE(IsShown("ability"));
  EXPECT_TRUE(IsChecked("Apply to the PC"));

  Click("Okay - exit!");
  EXPECT_EQ(Title(), "Event / action chooser");
  EXPECT_EQ(Added(), "\n");
}

TEST_F(EffectTest, NeedsAnAbilityATargetATagAndADuration) {
  StartItemScript();
  OpenAction(kEffect);
  Choose("effectlist", "Ability Decrease");
  ExpectRejected("Okay - and more!", kInsufficient);
  Choose("ability", "Wisdom");

  Click("Apply to the PC");
  ExpectRejected("Okay - exit!", kInsufficient);
  Click("Apply to the object tagged");
  ExpectRejected("Okay - exit!", kInsufficient);
  Type("tag", "ogre");

  Click("Duration (seconds):");
  ExpectRejected("Okay - exit!", kInsufficient);
  Click("Duration (seconds):");
  ExpectSends("EffectAbilityDecrease(ABILITY_WISDOM, 0)");
}

TEST_F(EffectTest, TellsAboutPermanentEffectsAndKeepsTheForm) {
  StartNormalScript();
  OpenAction(kEffect);
  Type("tag", "ogre");
  Click("permanentHelpButton");
  EXPECT_EQ(Title(), "Permanent effects");
  Click("OK");
  EXPECT_EQ(TextOf("tag"), "ogre");
}

}  // namespace
}  // namespace wrenfold
