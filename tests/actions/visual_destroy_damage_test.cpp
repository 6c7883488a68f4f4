#include <QCheckBox>
#include <QComboBox>
#include <QRegularExpression>
#include <set>

#include "engine/emit/visual_effect.h"
#include "support/wizard_test.h"
#include "widgets/radio_group.h"

namespace wrenfold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using VisualEffectTest = WizardTest;
using DestroyTest = WizardTest;
using DamageTest = WizardTest;

constexpr char kVisual[] = "Apply visual effect";
constexpr char kDestroy[] = "Destroy object(s)";
constexpr char kDamage[] = "Deal damage to someone";

constexpr char kAltar[] = R"(GetObjectByTag("altar"))";
constexpr char kEveryTarget[] = R"(oTarget = (.*);)";

const std::string kWaypointTest = R"(
//Visual effects can't be applied to waypoints, so if it is a WP
//apply to the WP's location instead

int nInt;
nInt = GetObjectType(oTarget);
)";

const std::string kFireball = kWaypointTest + R"(
if (nInt != OBJECT_TYPE_WAYPOINT) ApplyEffectToObject(DURATION_TYPE_INSTANT, EffectVisualEffect(VFX_FNF_FIREBALL), oTarget);
else ApplyEffectAtLocation(DURATION_TYPE_INSTANT, EffectVisualEffect(VFX_FNF_FIREBALL), GetLocation(oTarget));
)";

const std::string kDelayedFireball = kWaypointTest + R"(
effect eEffect;
eEffect = EffectVisualEffect(VFX_FNF_FIREBALL);

if (nInt != OBJECT_TYPE_WAYPOINT)
   DelayCommand(3.0, ApplyEffectToObject(DURATION_TYPE_INSTANT, eEffect, oTarget));
else
   DelayCommand(3.0, ApplyEffectAtLocation(DURATION_TYPE_INSTANT, eEffect, GetLocation(oTarget)));
)";

/// The pattern's first group, for each place where it matches.
Lines Captured(const std::string& text, const QString& pattern) {
  Lines captured;
  for (const auto& match : QRegularExpression(pattern).globalMatch(QString::fromStdString(text))) {
    captured.push_back(match.captured(1).toStdString());
  }
  return captured;
}

/// Checks every box that the dialog offers, with "altar" as the tag.
void ChooseAllTargets() {
  for (QCheckBox* box : Top().findChildren<QCheckBox*>()) {
    if (box->isVisible()) Click(*box);
  }
  Type("tag", "altar");
}

TEST_F(VisualEffectTest, AppliesAnEffect) {
  const auto apply = [] {
    Click("Apply to PC");
    Choose("visual", "Fireball");
    Click("Okay - exit!");
  };
  const std::string lookup = "\nobject oTarget;\noTarget = oPC;\n";
  const std::string plain = lookup + kFireball + "\n";
  ExpectAction(kVisual, apply,
               {plain, lookup + kDelayedFireball + "\n", "\noPC = GetItemActivator();\n" + plain});
}

TEST_F(VisualEffectTest, OffersTheTargetsThatTheScriptHasAndTakesThemInOrder) {
  const auto targets = [this](const char* ownBox) {
    OpenAction(kVisual);
    EXPECT_TRUE(IsShown(ownBox));
    ChooseAllTargets();
    Choose("visual", "Doom");
    Click("Okay - exit!");
    return Captured(Added(), kEveryTarget);
  };
  StartNormalScript();
  EXPECT_THAT(targets("Apply to non-PC speaker"), ElementsAre("oPC", "OBJECT_SELF", kAltar));
  StartNormalScript(Event::Enter);
  EXPECT_THAT(targets("Apply to owner of script"), ElementsAre("oPC", "OBJECT_SELF", kAltar));
  StartItemScript();
  EXPECT_THAT(targets("Apply to user of item"),
              ElementsAre("oPC", kAltar, "GetItemActivator()", "GetItemActivatedTarget()"));
}

TEST_F(VisualEffectTest, SaysWhatIsMissing) {
  StartItemScript();
  OpenAction(kVisual);
  ExpectRejected("Okay - exit!", "You must choose a visual effect!");
  Choose("visual", "No visual effect");
  ExpectRejected("Okay - exit!", "You must choose a visual effect!");
  Choose("visual", "Doom");
  ExpectRejected("Okay - and more!", "You must choose a target for the visual effect!");
  Click("Apply to PC");
  Click("Apply to object tagged:");
  ExpectRejected("Okay - exit!", "You must provide a tag for the object");

  Type("tag", "altar");
  Click("Okay - and more!");
  EXPECT_EQ(TextOf("tag"), "");
  ExpectRejected("Okay - exit!", "You must choose a visual effect!");
}

TEST_F(VisualEffectTest, EachRowHasAnEffectOfItsOwn) {
  StartNormalScript();
  OpenAction(kVisual);
  for (int row = 1; row < Find<QComboBox>("visual").count(); ++row) {
    Click("Apply to PC");
    Choose("visual", row);
    Click("Okay - and more!");
  }
  const Lines effects = Captured(Added(), R"((VFX_\w+)\), oTarget)");
  ASSERT_EQ(std::set(effects.begin(), effects.end()).size(), 30U);
  EXPECT_EQ(effects.front(), "VFX_IMP_BREACH");
  EXPECT_EQ(effects.back(), "VFX_IMP_BIGBYS_FORCEFUL_HAND");
}

TEST(VisualEffectEmitterTest, WaitsHalfASecondUnlessADelayIsSet) {
  const auto written = [](int delaySeconds) {
    Script script = ScriptFor();
    script.DelaySeconds = delaySeconds;
    const std::string text = Written(script, [&] {
      EmitApplyVisualEffect(script, ObjectRef::Owner(), "VFX_FNF_FIREBALL", /*halfSecond=*/true);
    });
    ExpectCompiles(script);
    return text;
  };
  const std::string lookup = "\nobject oTarget;\noTarget = OBJECT_SELF;\n";
  EXPECT_EQ(written(0), lookup + kWaypointTest + R"(
if (nInt != OBJECT_TYPE_WAYPOINT) DelayCommand(0.5, ApplyEffectToObject(DURATION_TYPE_INSTANT, EffectVisualEffect(VFX_FNF_FIREBALL), oTarget));
else DelayCommand(0.5, ApplyEffectAtLocation(DURATION_TYPE_INSTANT, EffectVisualEffect(VFX_FNF_FIREBALL), GetLocation(oTarget)));

)");
  EXPECT_EQ(written(3), lookup + kDelayedFireball + "\n");
}

TEST_F(DestroyTest, DestroysOnceTheEffectHasPlayed) {
  const auto destroy = [] {
    Click("Destroy object tagged:");
    Type("tag", "altar");
    Choose("visual", "Fireball");
    Click("Okay - exit!");
  };
  const std::string lookup = "\noTarget = GetObjectByTag(\"altar\");\n";
  const std::string first = "\nobject oTarget;" + lookup;
  const std::string plain = first + kFireball + lookup + "\nDestroyObject(oTarget, 3.0);\n\n";
  const std::string delayed =
      first + kDelayedFireball + lookup + "\nDelayCommand(3.0, DestroyObject(oTarget, 3.0));\n\n";
  ExpectAction(kDestroy, destroy, {plain, delayed, plain});
}

TEST_F(DestroyTest, DestroysEachTargetAtOnceWithoutAnEffect) {
  const auto destroyed = [this](const char* ownBox) {
    OpenAction(kDestroy);
    EXPECT_TRUE(IsShown(ownBox));
    ChooseAllTargets();
    Choose("visual", "No visual effect");
    Click("Okay - exit!");
    return Captured(Added(), R"(oTarget = (.*);\n\nDestroyObject\(oTarget, 0\.0\);\n\n)");
  };
  StartNormalScript();
  EXPECT_THAT(destroyed("Destroy non-PC speaker"), ElementsAre(kAltar, "OBJECT_SELF"));
  StartNormalScript(Event::Enter);
  EXPECT_THAT(destroyed("Destroy the owner of the script (OBJECT_SELF)"),
              ElementsAre(kAltar, "OBJECT_SELF"));
  StartItemScript();
  EXPECT_THAT(destroyed("Destroy targeted object"),
              ElementsAre(kAltar, "GetItemActivatedTarget()"));
}

TEST_F(DestroyTest, NeedsAnObjectAndItsTag) {
  StartNormalScript();
  OpenAction(kDestroy);
  ExpectRejected("Okay - exit!", "You must choose an object to be destroyed!");
  Click("Destroy non-PC speaker");
  Click("Destroy object tagged:");
  ExpectRejected("Okay - and more!", "You must choose an object to be destroyed!");
}

TEST_F(DamageTest, DealsDamage) {
  const auto deal = [] {
    Click("Damage the object tagged");
    Type("tag", "altar");
    SetNumber("amount", 12);
    Click("Fire");
    Click("Energy");
    Click("Okay");
  };
  const std::string effect = R"(
effect eEffect;
eEffect = EffectDamage(12, DAMAGE_TYPE_FIRE, DAMAGE_POWER_ENERGY);
)";
  const std::string plain = effect + R"(
ApplyEffectToObject(DURATION_TYPE_INSTANT, eEffect, GetObjectByTag("altar"));

)";
  const std::string delayed = effect + R"(
DelayCommand(3.0, ApplyEffectToObject(DURATION_TYPE_INSTANT, eEffect, GetObjectByTag("altar")));

)";
  ExpectAction(kDamage, deal, {plain, delayed, plain});
}

TEST_F(DamageTest, EachVictimGetsTheDamageAndThenTheVisualEffect) {
  const auto victims = [this] {
    OpenAction(kDamage);
    ChooseAllTargets();
    Choose("visual", "Doom");
    Click("Okay");
    const std::string added = Added();
    EXPECT_THAT(added, HasSubstr("EffectDamage(1, DAMAGE_TYPE_MAGICAL, DAMAGE_POWER_NORMAL)"));
    EXPECT_THAT(added, HasSubstr("VFX_IMP_DOOM"));
    return Captured(added, R"(INSTANT, eEffect, (.*)\);\n\n(?:object oTarget;\n)?oTarget = \1;)");
  };
  StartNormalScript();
  EXPECT_THAT(victims(), ElementsAre("oPC", kAltar, "OBJECT_SELF"));
  StartItemScript();
  EXPECT_THAT(victims(), ElementsAre(kAltar, "GetItemActivator()", "GetItemActivatedTarget()"));
}

TEST_F(DamageTest, EachTypeIsTheOneThatItNames) {
  StartNormalScript();
  OpenAction(kDamage);
  const QStringList types = Find<RadioGroup>("damageType").items();
  EXPECT_EQ(types.size(), 12);
  for (const QString& type : types) {
    Click("Damage the PC");
    Click(type);
    Click("Okay");
    EXPECT_THAT(Added(), HasSubstr(", DAMAGE_TYPE_" + type.toUpper().toStdString() + ", "));
    OpenAction(kDamage);
  }
}

TEST_F(DamageTest, NeedsAVictimAndItsTag) {
  StartNormalScript();
  OpenAction(kDamage);
  ExpectRejected("Okay", "You must provide at least one object to be damaged!");
  Click("Damage the PC");
  Click("Damage the object tagged");
  ExpectRejected("Okay", "You must provide at least one object to be damaged!");
}

}  // namespace
}  // namespace wrenfold
