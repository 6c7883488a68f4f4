#include <QRadioButton>

#include "engine/objects.h"
#include "support/wizard_test.h"

namespace wrenfold {
namespace {

constexpr char kInsufficient[] = "Insufficient data provided!";
constexpr char kDice[] = "Randomness (Roll the dice)";

/// Its words differ between an `if` and a guard.
void PickSecond(const QString& group) { Click(*Find(group).findChildren<QRadioButton*>().at(1)); }

void ClickAll(const QStringList& names) {
  for (const QString& name : names) Click(name);
}

std::string Replaced(const std::string& text, const char* from, const std::string& to) {
  return QString::fromStdString(text).replace(from, QString::fromStdString(to)).toStdString();
}

struct Case {
  QString Kind;
  std::function<void()> Fill;
  std::string If;
  std::string Guard;
  std::string Description;
  /// The line that loads `nInt`, where the test reads that.
  std::string Load;
};

void Interval(int from, int to) {
  Click("intervalcheck");
  SetNumber("fromhour", from);
  SetNumber("tohour", to);
}

void LocalInt(const QString& comparison) {
  Type("intname", "visits");
  ClickAll({"exactly", "lessthan", "morethan", "morethan", comparison});
  SetNumber("intvalue", -2);
}

const Case kCases[] = {
    {"Item restriction", [] { Type("itemtag", "a\"b"); },
     R"(if (GetItemPossessedBy(oPC, "a\"b")!= OBJECT_INVALID))",
     R"(if (GetItemPossessedBy(oPC, "a\"b")== OBJECT_INVALID))", "if PC has the item tagged a\"b"},
    {"Item restriction",
     [] {
       Type("itemtag", "key");
       PickSecond("itemcond");
       Click("equipped");
       Choose("slot", "Right hand");
     },
     R"(if (GetTag(GetItemInSlot(INVENTORY_SLOT_RIGHTHAND, oPC)) != "key"))",
     R"(if (GetTag(GetItemInSlot(INVENTORY_SLOT_RIGHTHAND, oPC)) == "key"))",
     "if PC does not have the item tagged key equipped"},
    {"Gold restriction", [] {}, "if (GetGold(oPC) >= 1000)", "if (!(GetGold(oPC) >= 1000))",
     "if PC has more than or 1000 gold"},
    {"Level restriction",
     [] {
       PickSecond("levelcond");
       SetNumber("levelvalue", 40);
     },
     "if (GetHitDice(oPC) <= 40)", "if (!(GetHitDice(oPC) <= 40))",
     "if PC level is less than or 40"},
    {"Class restriction", [] { Click("Harper scout"); },
     "if ((GetLevelByClass(CLASS_TYPE_HARPER, oPC)>0))",
     "if ((GetLevelByClass(CLASS_TYPE_HARPER, oPC)==0))", "if PC is a certain class"},
    {"Class restriction",
     [] {
       ClickAll({"Is NOT one of these classes", "Wizard", "Fighter"});
     },
     "if ((GetLevelByClass(CLASS_TYPE_FIGHTER, oPC)==0)&&\n"
     "    (GetLevelByClass(CLASS_TYPE_WIZARD, oPC)==0))",
     "if ((GetLevelByClass(CLASS_TYPE_FIGHTER, oPC)>0)||\n"
     "    (GetLevelByClass(CLASS_TYPE_WIZARD, oPC)>0))",
     "if PC is not a certain class"},
    {"Level By Class restriction", [] {}, "if (GetLevelByClass(CLASS_TYPE_BARBARIAN, oPC) == 5)",
     "if (GetLevelByClass(CLASS_TYPE_BARBARIAN, oPC) != 5)",
     "If PC has eactly 5 levels of Barbarian"},
    {"Level By Class restriction",
     [] {
       Click("Less than");
       Choose("levelclass", "Arcane archer");
     },
     "if (GetLevelByClass(CLASS_TYPE_ARCANE_ARCHER, oPC) < 5)",
     "if (GetLevelByClass(CLASS_TYPE_ARCANE_ARCHER, oPC) >= 5)",
     "If PC has less than 5 levels of Arcane archer"},
    {"Level By Class restriction",
     [] {
       Click("More than");
       SetNumber("levels", 2);
     },
     "if (GetLevelByClass(CLASS_TYPE_BARBARIAN, oPC) > 2)",
     "if (GetLevelByClass(CLASS_TYPE_BARBARIAN, oPC) <= 2)",
     "If PC has more than 2 levels of Barbarian"},
    {"Race restriction",
     [] {
       ClickAll({"Half-elf", "Elf", "Gnome"});
     },
     "if ((GetRacialType(oPC)==RACIAL_TYPE_GNOME)||\n"
     "    (GetRacialType(oPC)==RACIAL_TYPE_ELF)||\n"
     "    (GetRacialType(oPC)==RACIAL_TYPE_HALFELF))",
     "if ((GetRacialType(oPC)!=RACIAL_TYPE_GNOME)&&\n"
     "    (GetRacialType(oPC)!=RACIAL_TYPE_ELF)&&\n"
     "    (GetRacialType(oPC)!=RACIAL_TYPE_HALFELF))",
     "if PC is a certain race"},
    {"Race restriction",
     [] {
       PickSecond("racecond");
       Click("Half-orc");
     },
     "if ((GetRacialType(oPC)!=RACIAL_TYPE_HALFORC))",
     "if ((GetRacialType(oPC)==RACIAL_TYPE_HALFORC))", "if PC is not a certain race"},
    {"Feat restriction", [] {}, "if (GetHasFeat(FEAT_AIR_DOMAIN_POWER, oPC))",
     "if (!GetHasFeat(FEAT_AIR_DOMAIN_POWER, oPC))", "If PC has FEAT_AIR_DOMAIN_POWER"},
    {"Feat restriction",
     [] {
       PickSecond("featcond");
       Type("featbox", "1234 ");
     },
     "if (!GetHasFeat(1234, oPC))", "if (GetHasFeat(1234, oPC))", "If PC doesn't have 1234"},
    {"Journal restriction", [] { Type("journaltag", "q1"); }, "if (nInt >= 1)", "if (!(nInt >= 1))",
     "Journal entry restriction", R"(nInt=GetLocalInt(oPC, "NW_JOURNAL_ENTRYq1");)"},
    {"Journal restriction",
     [] {
       Type("journaltag", "q2");
       Click("below");
       SetNumber("journalID", 3);
     },
     "if (nInt < 3)", "if (!(nInt < 3))", "Journal entry restriction",
     R"(nInt=GetLocalInt(oPC, "NW_JOURNAL_ENTRYq2");)"},
    {"Ability restriction",
     [] {
       ClickAll({"Strength", "Maximum"});
       SetNumber("ability", 12);
     },
     "if (GetAbilityScore(oPC, ABILITY_STRENGTH)<= 12)",
     "if (!(GetAbilityScore(oPC, ABILITY_STRENGTH)<= 12))",
     "If PC's Strength is less than or exactly 12"},
    {"Alignment restriction",
     [] {
       ClickAll({"Chaotic Good", "Must not be"});
     },
     "if (!(GetAlignmentGoodEvil(oPC) == ALIGNMENT_GOOD &&\n"
     "    GetAlignmentLawChaos(oPC) == ALIGNMENT_CHAOTIC))",
     "if ((GetAlignmentGoodEvil(oPC) == ALIGNMENT_GOOD &&\n"
     "    GetAlignmentLawChaos(oPC) == ALIGNMENT_CHAOTIC))",
     "Alignment restriction"},
    {"Alignment restriction", [] { Click("Any Lawful"); },
     "if (GetAlignmentLawChaos(oPC) == ALIGNMENT_LAWFUL)",
     "if (!(GetAlignmentLawChaos(oPC) == ALIGNMENT_LAWFUL))", "Alignment restriction"},
    {"Alignment restriction",
     [] {
       ClickAll({"Any Evil", "Must not be"});
     },
     "if (!(GetAlignmentGoodEvil(oPC) == ALIGNMENT_EVIL))",
     "if (GetAlignmentGoodEvil(oPC) == ALIGNMENT_EVIL)", "Alignment restriction"},
    {"Time restriction", [] { Click("nightcheck"); }, "if (GetIsNight())", "if (!GetIsNight())",
     "If it is night"},
    {"Time restriction",
     [] {
       ClickAll({"intervalcheck", "daycheck", "duskcheck"});
     },
     "if (GetIsDusk())", "if (!GetIsDusk())", "If it is dusk"},
    {"Time restriction", [] { Interval(8, 17); }, "if (nInt >= 8 && nInt <= 17)",
     "if (!(nInt >= 8) || !(nInt <= 17))", "If time is between 8 and 17", "nInt = GetTimeHour();"},
    {"Time restriction", [] { Interval(22, 4); }, "if (nInt <= 4 || nInt >= 22)",
     "if (nInt > 4 && nInt < 22)", "If time is between 22 and 4", "nInt = GetTimeHour();"},
    {"Time restriction", [] { Interval(5, 5); }, "if (nInt==5)", "if (!(nInt==5))",
     "If time is between 5 and 5", "nInt = GetTimeHour();"},
    {"Check for local integer", [] { LocalInt("exactly"); }, "if (nInt == -2)",
     "if (!(nInt == -2))", "If local int visits on PC is exactly -2",
     R"(nInt=GetLocalInt(oPC, "visits");)"},
    {"Check for local integer", [] { LocalInt("lessthan"); }, "if (nInt <= -2)",
     "if (!(nInt <= -2))", "If local int visits on PC is less than or exactly -2",
     R"(nInt=GetLocalInt(oPC, "visits");)"},
    {"Randomness (percentage chance)", [] {}, "if (d100()<=50)", "if (d100()>50)",
     "If success on 50% chance"},
    {"Saving throw",
     [] {
       Choose("savetype", "Will save");
       Choose("saveAgainst", "SAVING_THROW_TYPE_FEAR ");
     },
     "if (WillSave(oPC, 14, SAVING_THROW_TYPE_FEAR ))",
     "if (!WillSave(oPC, 14, SAVING_THROW_TYPE_FEAR ))", "If savingthrow is successful "},
    {"Saving throw", [] { Choose("savetype", "Reflex save"); }, "if (ReflexSave(oPC, 14))",
     "if (!ReflexSave(oPC, 14))", "If savingthrow is successful "},
    {"Successful skill check", [] { Type("skilllist", "skill_hide"); },
     "if (GetIsSkillSuccessful(oPC, SKILL_HIDE, 20))",
     "if (!GetIsSkillSuccessful(oPC, SKILL_HIDE, 20))", "If skillcheck is successful "},
    {"Subrace restriction", [] { Type("subrace", "Drow"); }, R"(if (GetSubRace(oPC)=="Drow"))",
     R"(if (GetSubRace(oPC)!="Drow"))", "If PC's subrace is Drow"},
    {"Deity restriction", [] { PickSecond("deitycond"); }, R"(if (GetDeity(oPC)!=""))",
     R"(if (GetDeity(oPC)==""))", "If PC's deity isn't "},
};

QString AsGuardKind(const QString& kind) {
  const QMap<QString, QString> renamed = {
      {"Journal restriction", "Journal entry restriction"},
      {"Randomness (percentage chance)", "Randomness"},
      {"Saving throw", "Success on saving throw"},
      {"Successful skill check", "Successful skillcheck"},
  };
  return renamed.value(kind, kind);
}

/// What a script's first `if` appends, when `oPC` needs no binding.
std::string AsIf(const Case& c) {
  const bool spaced = c.Kind != "Journal restriction";
  const std::string load = "int nInt;\n" + c.Load + (spaced ? "\n\n" : "\n");
  return "\n" + (c.Load.empty() ? "" : load) + c.If + "\n   {\n";
}

std::string AsElseIf(const Case& c) {
  const QString value = QString::fromStdString(c.Load).section('=', 1).trimmed().remove(';');
  return "\n   }\nelse " + Replaced(c.If, "nInt", value.toStdString()) + "\n   {\n";
}

class ConditionsTest : public WizardTest {
 protected:
  void BeginIf() { OpenAction("Make an 'if THIS then THAT condition'"); }
  void BeginElseIf() { ClickAll({"Finish current if", "Make else if!"}); }
  void Finish() { ClickAll({"Finish current if", "Just finish"}); }

  void BeginGuards() {
    Reset();
    Choose("scripttype", "Normal script");
    Choose("calledfrom", static_cast<int>(Event::Enter));
    Choose("restricted", "Yes");
    Choose("restriction", "Other restrictions");
    Added();
  }

  void Accept(
      const QString& kind, const std::function<void()>& fill = [] {}) {
    Choose("kind", kind);
    fill();
    Click("Okay");
  }

  void Roll(const QString& die, int face) {
    Accept(kDice, [&] {
      if (!die.isEmpty()) Choose("die", die);
      SetNumber("Roll", face);
    });
  }

  std::string Structure() {
    Click("View structure");
    const std::string text = TextOf("iflist");
    Click("Close");
    return text;
  }
};

TEST_F(ConditionsTest, EveryKindAsAnIfAndAsAnElseIf) {
  for (const Case& c : kCases) {
    StartNormalScript();
    BeginIf();
    Accept(c.Kind, c.Fill);
    EXPECT_EQ(Added(), AsIf(c));
    BeginElseIf();
    Accept(c.Kind, c.Fill);
    EXPECT_EQ(Added(), AsElseIf(c));
    const bool heading = c.Description.ends_with("restriction");
    EXPECT_EQ(Structure(), c.Description + (heading ? "\n" : "\nelse ") + c.Description);
  }
}

TEST_F(ConditionsTest, AnItemScriptNeverTestsAnUnboundPC) {
  for (const Case& c : kCases) {
    StartItemScript();
    EnterIf();
    BeginElseIf();
    Accept(c.Kind, c.Fill);
    EXPECT_EQ(Added(), Replaced(AsElseIf(c), "oPC", "GetItemActivator()"));
    Finish();
    Added();

    BeginIf();
    Accept(c.Kind, c.Fill);
    const bool readsPC = (c.Load + c.If).find("oPC") != std::string::npos;
    EXPECT_EQ(Added(), (readsPC ? "\noPC = GetItemActivator();\n" : "") + AsIf(c));
  }
}

TEST_F(ConditionsTest, SomeKindsAreAboutTheItemsUserWhoeverIsBound) {
  StartItemScript();
  EmitPCIsActivatedTarget(script());
  Added();
  BeginIf();
  Accept("Gold restriction");
  BeginIf();
  Accept("Deity restriction");
  BeginElseIf();
  Accept("Subrace restriction");
  Finish();
  BeginElseIf();
  Accept("Level restriction");
  BeginElseIf();
  Accept("Subrace restriction");
  EXPECT_EQ(Added(), R"(
if (GetGold(oPC) >= 1000)
   {
   oPC = GetItemActivator();

   if (GetDeity(oPC)=="")
      {
      }
   else if (GetSubRace(oPC)=="")
      {
      }
   }
else if (GetHitDice(oPC) >= 1)
   {
   }
else if (GetSubRace(GetItemActivator())=="")
   {
)");
}

TEST_F(ConditionsTest, BlocksNestAndTheInspectorFollowsThem) {
  StartNormalScript();
  SetDelay(2);
  BeginIf();
  Accept("Gold restriction");
  BeginIf();
  Accept("Level restriction");
  ClickAll({"Finish current if", "Make else!"});
  EXPECT_EQ(TextOf("ifcounter"), "2");
  EXPECT_EQ(Structure(),
            "if PC has more than or 1000 gold\n"
            "   if PC level is more than or 1\n"
            "   else statement to the above");
  EXPECT_TRUE(IsShown("delayPicture")) << "The delay waits for an action";

  Click("Finish current if");
  EXPECT_THAT(Shown(), testing::HasSubstr("else\n      {\n      }"));
  EXPECT_EQ(TextOf("ifcounter"), "1");
  EXPECT_EQ(Structure(), "if PC has more than or 1000 gold");

  // Three ways to back out, none of which may write a brace.
  Click("Finish current if");
  ClickCloseBox();
  BeginElseIf();
  Choose("kind", "Gold restriction");
  Click("Cancel");
  BeginElseIf();
  Click("Okay");

  Finish();
  EXPECT_FALSE(IsShown("ifpanel"));
  EXPECT_EQ(Added(), R"(
if (GetGold(oPC) >= 1000)
   {
   if (GetHitDice(oPC) >= 1)
      {
      }
   else
      {
      }

   }
)");
}

TEST_F(ConditionsTest, ADieChainRollsOnceAndEndsWithItsBlock) {
  StartNormalScript();
  BeginIf();
  Accept(kDice, [] {
    SetNumber("Roll", 10);
    Choose("die", "d6");
  });

  BeginIf();
  Choose("kind", kDice);
  EXPECT_TRUE(IsShown("You must finish the previous dieroll sequence first!"));
  ExpectRejected("Okay", kInsufficient);
  Accept("Time restriction", [] { Interval(5, 5); });
  // Here `nInt` no longer holds the outer roll.
  BeginElseIf();
  Roll("d20", 20);
  BeginElseIf();
  Roll("", 19);
  Finish();

  BeginElseIf();
  Accept("Time restriction", [] { Interval(7, 7); });
  BeginElseIf();
  Accept(kDice, [] {
    EXPECT_EQ(TextOf("die"), "d6");
    EXPECT_FALSE(IsEnabled("die"));
    EXPECT_EQ(Find<QSpinBox>("Roll").maximum(), 6);
  });
  EXPECT_EQ(Structure(), "If dieroll is 6\nelse If time is between 7 and 7\nelse If dieroll is 1");
  Finish();

  BeginIf();
  Roll("d100", 100);
  EXPECT_EQ(Added(), R"(
int nInt;
nInt = d6();
if (nInt==6)
   {
   nInt = GetTimeHour();

   if (nInt==5)
      {
      }
   else if ((nInt = d20())==20)
      {
      }
   else if (nInt==19)
      {
      }
   }
else if (GetTimeHour()==7)
   {
   }
else if (nInt==1)
   {
   }
nInt = d100();
if (nInt==100)
   {
)");
}

TEST_F(ConditionsTest, AnElseIfThatRollsDeclaresItsVariableAtTheTop) {
  StartItemScript();
  EnterIf();
  BeginElseIf();
  Roll("d6", 3);
  EXPECT_EQ(Added(), "\n   }\nelse if ((nInt = d6())==3)\n   {\n");
  EXPECT_EQ(Head(), "\nint nInt;\n");
}

TEST_F(ConditionsTest, AnIncompleteConditionIsRejected) {
  const Case incomplete[] = {
      {"Item restriction", [] {}},
      {"Class restriction", [] {}},
      {"Race restriction", [] {}},
      {"Feat restriction", [] { Type("featbox", ""); }},
      {"Feat restriction", [] { Type("featbox", "Great cleave"); }},
      {"Feat restriction", [] { Type("featbox", "dodge"); }},
      {"Journal restriction", [] {}},
      {"Journal restriction",
       [] {
         Type("journaltag", "q1");
         Click("reached");
       }},
      {"Ability restriction", [] {}},
      {"Alignment restriction", [] {}},
      {"Time restriction", [] {}},
      {"Check for local integer", [] { Click("exactly"); }},
      {"Check for local integer", [] { Type("intname", "visits"); }},
      {kDice, [] {}},
      {"Saving throw", [] {}},
      {"Successful skill check", [] { Type("skilllist", "MY_SKILL"); }},
      {"Successful skill check", [] { Type("skilllist", "SKILL_HIDE)"); }},
  };
  StartNormalScript();
  for (const Case& c : incomplete) {
    SCOPED_TRACE(c.Kind.toStdString());
    BeginIf();
    Choose("kind", c.Kind);
    EXPECT_FALSE(IsEnabled("kind"));
    c.Fill();
    ExpectRejected("Okay", kInsufficient);
    Click("Cancel");
  }
}

TEST_F(ConditionsTest, EveryKindAsAGuardInOneVisit) {
  BeginGuards();
  for (const Case& c : kCases) {
    Choose("kind", AsGuardKind(c.Kind));
    c.Fill();
    Click("Okay - and more!");
    EXPECT_EQ(Replaced(Added(), "int nInt;\n", ""),
              "\n" + (c.Load.empty() ? "" : c.Load + "\n\n") + c.Guard + "\n   return;\n\n");
  }
  EXPECT_EQ(Find<QComboBox>("kind").count(), 17);
  ClickAll({"Okay - and more!", "Okay - exit!"});
  EXPECT_EQ(Added(), "\n");
  EXPECT_EQ(Title(), "Event / action chooser");
}

TEST_F(ConditionsTest, TheDenyActionHoldsUntilItIsChanged) {
  BeginGuards();
  Click("The following message is sent to PC:");
  Type("badtext", "Say \"please\"");
  Choose("kind", "Randomness");
  Click("Okay - and more!");

  Choose("kind", "Item restriction");
  Click("Must not have");
  ExpectRejected("Okay - and more!", kInsufficient);
  Type("itemtag", "key");
  Click("Okay - and more!");

  Click("PC is jumped to the waypoint tagged:");
  Type("badtext", "wp_gate");
  Choose("kind", "Time restriction");
  Click("Only at dawn");
  Click("Okay - and more!");
  Choose("kind", "Gold restriction");
  Click("Cancel");

  EXPECT_EQ(Title(), "Event / action chooser");
  EXPECT_EQ(Head(), "\nobject oDeny;\nstring sDeny;\n");
  EXPECT_EQ(Added(), R"(
if (d100()>50)
   {
   sDeny="Say \"please\"";

   SendMessageToPC(oPC, sDeny);

   return;
   }

if (GetItemPossessedBy(oPC, "key")!= OBJECT_INVALID)
   {
   sDeny="Say \"please\"";

   SendMessageToPC(oPC, sDeny);

   return;
   }

if (!GetIsDawn())
   {
   oDeny = GetWaypointByTag("wp_gate");

   AssignCommand(oPC, JumpToObject(oDeny));

   return;
   }

)");
}

}  // namespace
}  // namespace wrenfold
