#include "support/wizard_test.h"

namespace wrenfold {
namespace {

using LocalVariablesTest = WizardTest;

constexpr char kSet[] = "Set local variable(s)";
constexpr char kStore[] = "Store information about PC / party";
constexpr char kIncrement[] = "Increment it by that amount instead";
constexpr char kDecrement[] = "Decrement it by that amount instead";

void FillInInteger(int value) {
  Click("Set the local integer");
  Type("intName", "Count");
  SetNumber("intValue", value);
}

TEST_F(LocalVariablesTest, SetsAllThreeKinds) {
  const auto set = [] {
    Click("Set the local float");
    Type("floatName", "Pace");
    Type("floatValue", "12");
    FillInInteger(-2000000000);
    Click("Set the local string");
    Type("stringName", "Word");
    Type("stringValue", R"(say "hi")");
    Click("Okay - exit!");
  };
  const std::string plain = R"(
SetLocalString(oPC, "Word", "say \"hi\"");

SetLocalInt(oPC, "Count", -2000000000);

SetLocalFloat(oPC, "Pace", 12.0);

)";
  const std::string delayed = R"(
DelayCommand(3.0, SetLocalString(oPC, "Word", "say \"hi\""));

DelayCommand(3.0, SetLocalInt(oPC, "Count", -2000000000));

DelayCommand(3.0, SetLocalFloat(oPC, "Pace", 12.0));

)";
  ExpectAction(kSet, set, {plain, delayed, "\noPC = GetItemActivator();\n" + plain});
}

TEST_F(LocalVariablesTest, IncrementsAtOnceAndDelaysOnlyTheStoring) {
  const auto increment = [] {
    Type("stringName", "its box is not checked");
    FillInInteger(5);
    Click(kDecrement);
    Click(kIncrement);
    EXPECT_FALSE(IsChecked(kDecrement));
    Click("Okay - exit!");
  };
  const std::string sum = "\nint nInt;\nnInt = GetLocalInt(oPC, \"Count\");\n\nnInt += 5;\n\n";
  const std::string plain = sum + "SetLocalInt(oPC, \"Count\", nInt);\n\n";
  const std::string delayed = sum + "DelayCommand(3.0, SetLocalInt(oPC, \"Count\", nInt));\n\n";
  ExpectAction(kSet, increment, {plain, delayed, "\noPC = GetItemActivator();\n" + plain});
}

TEST_F(LocalVariablesTest, AndMoreClearsTheFormButKeepsThePC) {
  StartItemScript();
  OpenAction(kSet);
  Click("The object targeted by the item");
  FillInInteger(-3);
  Click(kDecrement);
  Click("Okay - and more!");
  FillInInteger(1);
  Click("Okay - exit!");
  EXPECT_EQ(Added(), R"(
oPC = GetItemActivatedTarget();

int nInt;
nInt = GetLocalInt(oPC, "Count");

nInt -= -3;

SetLocalInt(oPC, "Count", nInt);

SetLocalInt(oPC, "Count", 1);

)");
}

TEST_F(LocalVariablesTest, EachCheckedKindNeedsANameAndAFloatItsForm) {
  const std::string incomplete =
      "You must choose at least one type of variable to set!\n"
      "You must provide a name for the variable to set!";
  StartNormalScript();
  OpenAction(kSet);
  ExpectRejected("Okay - exit!", incomplete);
  for (const QString kind : {"string", "int", "float"}) {
    Click("Set the local " + (kind == "int" ? "integer" : kind));
    ExpectRejected("Okay - and more!", incomplete);
    Type(kind + "Name", "Name");
  }
  for (const char* value : {"", "1,5"}) {
    Type("floatValue", value);
    ExpectRejected("Okay - and more!", "Float-format must be: 12.0, -4.56, etc.!");
    EXPECT_EQ(TextOf("floatValue"), value);
  }
}

TEST_F(LocalVariablesTest, StoresInfoButNeverDelayed) {
  const auto store = [this] {
    const bool delayed = script().DelaySeconds != 0;
    EXPECT_EQ(IsShown("delayNotice"), delayed);
    for (const char* control : {"goldradio", "levelname", "Okay - and more!", "Okay - exit!"}) {
      EXPECT_NE(IsEnabled(control), delayed) << control;
    }
    if (delayed) {
      Press(Qt::Key_Escape);
      EXPECT_EQ(Title(), "Event / action chooser");
      return;
    }
    Click("Store info on PC's gold");
    Type("goldname", "Gold");
    Click("Store info on party's average level");
    Type("levelname", "Level");
    Pick("levelpc", "On party");
    Click("Okay - exit!");
  };
  const std::string plain = R"(
int nInt;
nInt = GetGold(oPC);

SetLocalInt(oPC, "Gold", nInt);

nInt = GetFactionAverageLevel(oPC);

object oTarget;
oTarget = GetFirstFactionMember(oPC);

while (GetIsObjectValid(oTarget))
   {
   SetLocalInt(oTarget, "Level", nInt);

   oTarget = GetNextFactionMember(oPC);
   }

)";
  ExpectAction(kStore, store, {plain, "\n", "\noPC = GetItemActivator();\n" + plain});
}

TEST_F(LocalVariablesTest, StoresEitherAloneOnceItHasAName) {
  StartNormalScript();
  OpenAction(kStore);
  ExpectRejected("Okay - exit!", "Insufficient data provided!");
  Click("Store info on PC's level");
  ExpectRejected("Okay - exit!", "Insufficient data provided!");
  Type("levelname", "Level");
  Click("Store info on PC's gold");
  ExpectRejected("Okay - and more!", "Insufficient data provided!");
  Click("Don't store gold info");
  Click("Okay - and more!");
  EXPECT_EQ(Added(), R"(
int nInt;
nInt = GetHitDice(oPC);

SetLocalInt(oPC, "Level", nInt);

)");

  Click("Store info on entire party's gold");
  Type("goldname", "Gold");
  Pick("goldpc", "On party");
  Click("Okay - exit!");
  EXPECT_THAT(Added(), testing::AllOf(testing::StartsWith("\nnInt = GetFactionGold(oPC);\n"),
                                      testing::HasSubstr("SetLocalInt(oTarget, \"Gold\", nInt);"),
                                      testing::EndsWith("}\n\n")));
}

}  // namespace
}  // namespace wrenfold
