#include "support/wizard_test.h"

namespace wrenfold {
namespace {

using testing::EndsWith;

constexpr char kRandom[] = "Randomness";
constexpr char kItem[] = "PC or party has an item (or PC has it equipped!)";
constexpr char kCount[] = "PC has a number of items";
constexpr char kGold[] = "PC or party has enough gold (or too much!)";
constexpr char kJournal[] = "Journal entry";
constexpr char kLocal[] = "Local variable(s)";

constexpr char kInteger[] = "Integer (number without decimals)";
constexpr char kFloat[] = "Float (number with decimals)";
constexpr char kString[] = "String (a word)";

constexpr char kIncomplete[] = "Insufficient data provided!";

class ChecksTest : public WizardTest {
 protected:
  void SetUp() override { StartConditional(); }

  bool InMainWindow() { return &Top() == &MainWindow(); }

  void CheckPartyFor(const QString& tag) {
    Choose("conditional", kItem);
    Type("tag", tag);
    Click("On PC speaker's party");
    Click("Okay");
  }

  void CheckCountOf(const QString& tag, const QString& relation, int count) {
    Choose("conditional", kCount);
    Type("tag", tag);
    Choose("relation", relation);
    SetNumber("count", count);
    Click("Okay");
  }
};

TEST_F(ChecksTest, EachRowOpensItsWindowAndLeavingItWritesNothing) {
  const std::string before = Shown();
  const std::pair<int, const char*> rows[] = {
      {1, "Check for randomness"},     {2, "Check PC or party for item"},
      {3, "PC has a number of items"}, {4, "PC gold"},
      {5, "Choose stats to check"},    {6, "Journal restriction"},
      {7, "Check for local variable"}, {9, "Do once / local variables tutorial"},
  };
  for (const auto& [row, title] : rows) {
    Choose("conditional", row);
    EXPECT_EQ(Title(), title);
    Click(row == 9 ? "Close" : "Cancel");
    ASSERT_TRUE(InMainWindow()) << title;
    EXPECT_EQ(Find<QComboBox>("conditional").currentIndex(), -1) << title;
  }
  for (const int row : {0, 8}) {
    Choose("conditional", row);
    EXPECT_TRUE(InMainWindow());
  }
  EXPECT_EQ(Shown(), before);
}

TEST_F(ChecksTest, OkayOnAnUntouchedCheckJustCloses) {
  for (const char* row : {kItem, kCount, kJournal}) {
    Choose("conditional", row);
    Click("Okay");
    ASSERT_TRUE(InMainWindow()) << row;
  }
  Choose("conditional", kLocal);
  Choose("localchoice", kFloat);
  Click("Ok - EXIT!");
  EXPECT_TRUE(InMainWindow());
  EXPECT_EQ(Added(), "\n");
  EXPECT_EQ(Head(), "\n");
}

TEST_F(ChecksTest, ChanceAndGoldStandBeforeTheClosingLines) {
  Choose("conditional", kRandom);
  SetNumber("percent", 25);
  Click("Okay");
  Choose("conditional", kRandom);
  Press(Qt::Key_Return);

  Choose("conditional", kGold);
  Click("PC's entire party");
  Click("Less than");
  SetNumber("gold", 999999999);
  Click("Okay");
  Choose("conditional", kGold);
  Click("Okay");

  EXPECT_THAT(Shown(), EndsWith(R"(
if (!(d100()<=25)) return FALSE;

if (!(d100()<=50)) return FALSE;

if (!(GetFactionGold(oPC) < 999999999)) return FALSE;

if (!(GetGold(oPC) >= 0)) return FALSE;

return TRUE;
}
)"));
}

TEST_F(ChecksTest, ItemCarriedOrEquipped) {
  Choose("conditional", kItem);
  EXPECT_FALSE(IsEnabled("slot"));
  Type("tag", "Key\"01");
  Click("Okay");

  // The party does not count once the item must be equipped.
  Choose("conditional", kItem);
  Click("On PC speaker's party");
  Click("Must be equipped in this slot:");
  EXPECT_FALSE(IsEnabled("holder"));
  EXPECT_EQ(TextOf("slot"), "Helmet");
  Choose("slot", "Cloak");
  ExpectRejected("Okay", kIncomplete);
  Type("tag", "cloak01");
  Click("Okay");
  EXPECT_EQ(Head(), "\n");

  CheckPartyFor("key01");
  CheckPartyFor("key02");
  EXPECT_EQ(Head(), "\n#include \"nw_i0_tool\"\n");
  EXPECT_EQ(Added(), R"(
if (GetItemPossessedBy(oPC, "Key\"01") == OBJECT_INVALID) return FALSE;

if (GetTag(GetItemInSlot(INVENTORY_SLOT_CLOAK, oPC))!="cloak01") return FALSE;

if (!CheckPartyForItem(oPC, "key01")) return FALSE;

if (!CheckPartyForItem(oPC, "key02")) return FALSE;

)");
}

TEST_F(ChecksTest, ItemCountInEachRelation) {
  const std::pair<const char*, std::string> relations[] = {
      {"More than or exactly", ">="},
      {"More than", ">"},
      {"Less than or exactly", "<="},
      {"Less than", "<"},
      {"Exactly", "=="},
  };
  for (const auto& [name, sign] : relations) {
    CheckCountOf("arrow", name, 20);
    EXPECT_EQ(Added(), "\nif (!(GetNumItems(oPC, \"arrow\") " + sign + " 20)) return FALSE;\n\n");
  }
}

TEST_F(ChecksTest, TheCountingFunctionStandsOnceBelowTheIncludeInEitherOrder) {
  const std::string head = R"(
#include "nw_i0_tool"
int GetNumItems(object oTarget,string sItem)
{
int nNumItems = 0;
object oItem = GetFirstItemInInventory(oTarget);
while (GetIsObjectValid(oItem) == TRUE)
{
if (GetTag(oItem) == sItem)
{
nNumItems = nNumItems + GetNumStackedItems(oItem);
}
oItem = GetNextItemInInventory(oTarget);
}
return nNumItems;
}

)";
  CheckCountOf("arrow", "Exactly", 0);
  CheckPartyFor("key");
  CheckCountOf("bolt", "Exactly", 0);
  EXPECT_EQ(Head(), head);

  StartConditional();
  CheckPartyFor("key");
  CheckCountOf("arrow", "Exactly", 0);
  EXPECT_EQ(Head(), head);
}

TEST_F(ChecksTest, AnItemCountNeedsBothTagAndRelation) {
  Choose("conditional", kCount);
  Type("tag", "arrow");
  ExpectRejected("Okay", kIncomplete);
  EXPECT_EQ(TextOf("tag"), "arrow");

  Type("tag", "");
  Choose("relation", "Exactly");
  ExpectRejected("Okay", kIncomplete);
}

TEST_F(ChecksTest, Journal) {
  Choose("conditional", kJournal);
  Type("journaltag", "q1");
  Click("Be at least on ID");
  ExpectRejected("Okay", kIncomplete);
  Click("Be at least on ID");
  Click("Okay");

  Choose("conditional", kJournal);
  Click("Be less than ID");
  EXPECT_FALSE(IsChecked("Be at least on ID"));
  SetNumber("journalID", 3);
  ExpectRejected("Okay", kIncomplete);
  Type("journaltag", "q_rescue");
  Click("Okay");

  Choose("conditional", kJournal);
  Click("Be at least on ID");
  Click("Okay");
  EXPECT_TRUE(InMainWindow());

  EXPECT_EQ(Added(), R"(
int nInt;
nInt=GetLocalInt(oPC, "NW_JOURNAL_ENTRYq1");

if (!(nInt >= 1))
   return FALSE;

nInt=GetLocalInt(oPC, "NW_JOURNAL_ENTRYq_rescue");

if (!(nInt < 3))
   return FALSE;

)");
}

TEST_F(ChecksTest, SeveralLocalVariablesInOneVisit) {
  Choose("conditional", kLocal);
  Choose("localchoice", kInteger);
  Type("intname", "gold_paid");
  Click("More than");
  SetNumber("intvalue", -100);
  Click("Ok - more!");
  EXPECT_FALSE(IsShown("intpanel"));

  Choose("localchoice", kInteger);
  Type("intname", "cleared");
  Press(Qt::Key_Return);

  Choose("localchoice", kFloat);
  Type("floatname", "weight");
  Click("Less than");
  Type("floattext", "15.12");
  Press(Qt::Key_Return);

  Choose("localchoice", kString);
  Type("stringname", "met");
  Type("stringtext", "say \"yes\"");
  Click("Ok - more!");

  Choose("localchoice", kString);
  Type("stringname", "met");
  Click("Must not be");
  Click("Ok - more!");

  Press(Qt::Key_Return);
  EXPECT_TRUE(InMainWindow()) << "On a cleared form, Enter presses Cancel";
  EXPECT_EQ(Added(), R"(
if (!(GetLocalInt(oPC, "gold_paid") > -100)) return FALSE;

if (!(GetLocalInt(oPC, "cleared") == 0)) return FALSE;

if (!(GetLocalFloat(oPC, "weight") < 15.12)) return FALSE;

if (GetLocalString(oPC, "met") != "say \"yes\"") return FALSE;

if (GetLocalString(oPC, "met") == "") return FALSE;

)");
}

TEST_F(ChecksTest, ALocalFloatNeedsANameAndANumber) {
  Choose("conditional", kLocal);
  Choose("localchoice", kFloat);
  Type("floattext", "1.5");
  ExpectRejected("Ok - more!", kIncomplete);
  EXPECT_EQ(TextOf("floattext"), "1.5");

  Type("floatname", "weight");
  for (const char* value : {"", "1,5"}) {
    Type("floattext", value);
    ExpectRejected("Ok - EXIT!", kIncomplete);
  }
  Type("floattext", "12");
  Click("Ok - EXIT!");
  EXPECT_TRUE(InMainWindow());
  EXPECT_EQ(Added(), "\nif (!(GetLocalFloat(oPC, \"weight\") == 12.0)) return FALSE;\n\n");
}

TEST_F(ChecksTest, ALocalCheckBegunInAnotherPanelWaitsForItsOwnOk) {
  Choose("conditional", kLocal);
  Choose("localchoice", kInteger);
  Type("intname", "visits");
  Choose("localchoice", kString);
  Type("stringname", "met");
  Click("stringExitButton");
  EXPECT_EQ(Added(), "\nif (GetLocalString(oPC, \"met\") != \"\") return FALSE;\n\n");
  EXPECT_FALSE(IsShown("stringpanel"));

  Click("intExitButton");
  EXPECT_EQ(Added(), "\nif (!(GetLocalInt(oPC, \"visits\") == 0)) return FALSE;\n\n");
  EXPECT_TRUE(InMainWindow());
}

TEST_F(ChecksTest, AnEmptyLocalPanelDoesNotDiscardAFilledOne) {
  Choose("conditional", kLocal);
  Choose("localchoice", kInteger);
  Type("intname", "visits");
  Choose("localchoice", kFloat);
  Choose("localchoice", kString);
  ExpectRejected("stringExitButton", kIncomplete);

  Click("Click here");
  EXPECT_EQ(Title(), "Local party variables");
  Click("Close");

  Click("intExitButton");
  EXPECT_EQ(Added(), "\nif (!(GetLocalInt(oPC, \"visits\") == 0)) return FALSE;\n\n");
}

}  // namespace
}  // namespace wrenfold
