#include "support/wizard_test.h"

namespace wrenfold {
namespace {

using SocialTest = WizardTest;
using testing::HasSubstr;

constexpr char kReputation[] = "Adjust reputation";
constexpr char kAlignment[] = "Adjust alignment";
constexpr char kAttack[] = "Attack PC";
constexpr char kMerchant[] = "Start merchant";
constexpr char kConversation[] = "Start conversation with PC";
constexpr char kJournal[] = "Add journal entry";
constexpr char kSubrace[] = "Set PC's subrace and / or deity";

constexpr char kAppraise[] = "Use the Appraise check system from Shadows of Undrentide!";

const std::string kBindUser = "\noPC = GetItemActivator();\n";
const std::string kBindTarget = "\noPC = GetItemActivatedTarget();\n";
const std::string kFindOwner = "\nobject oTarget;\noTarget = OBJECT_SELF;\n";
const std::string kFindTom = "\nobject oTarget;\noTarget = GetObjectByTag(\"Tom\");\n";

/// What is expected of a dialog that writes the lookup, then statements that can all be delayed.
ActionTexts Acts(const std::string& binding, const std::string& lookup, const Lines& calls) {
  std::string plain = lookup;
  std::string delayed = lookup;
  for (const std::string& call : calls) {
    plain += "\n" + call + ";\n";
    delayed += "\nDelayCommand(3.0, " + call + ");\n";
  }
  return {plain + "\n", delayed + "\n", binding + plain + "\n"};
}

TEST_F(SocialTest, AdjustsReputation) {
  const auto adjust = [this] {
    EXPECT_EQ(TextOf("npctagLabel"),
              std::string("Tag of a member of the faction who will view ") +
                  (script().UniquePowerScript ? "the activator's" : "the PC's") +
                  " faction differently:");
    SetNumber("adjustbar", -100);
    EXPECT_EQ(TextOf("adjust"), "-100");
    Type("npctag", "Tom");
    Click("Okay");
  };
  ExpectAction(kReputation, adjust,
               Acts(kBindUser, kFindTom, {"AdjustReputation(oPC, oTarget, -100)"}), Event::Enter);
}

TEST_F(SocialTest, TheOwnersNameTypedAsAFactionMemberMeansTheOwner) {
  StartNormalScript(Event::Enter);
  OpenAction(kReputation);
  SetNumber("adjustbar", 1);
  Type("npctag", "OBJECT_SELF");
  Click("Okay");
  EXPECT_THAT(Added(), testing::HasSubstr("oTarget = OBJECT_SELF;"));
}

TEST_F(SocialTest, TheSpeakerTheOwnerOrTheItemsTargetChangesItsView) {
  const auto adjust = [this](const char* insteadOfTheTag) {
    OpenAction(kReputation);
    SetNumber("adjustbar", 50);
    if (insteadOfTheTag) {
      Type("npctag", "Tom");
      Click(insteadOfTheTag);
    }
    EXPECT_FALSE(IsEnabled("npctag"));
    Click("Okay");
    return Added();
  };
  const std::string statement = "\nAdjustReputation(oPC, oTarget, 50);\n\n";

  StartNormalScript();
  EXPECT_EQ(adjust(nullptr), kFindOwner + statement);
  StartNormalScript(Event::Use);
  EXPECT_EQ(adjust("owner"), kFindOwner + statement);
  StartItemScript();
  EXPECT_EQ(adjust("uniquelabel"), "\nobject oTarget;" + kBindUser +
                                       "\noTarget = GetItemActivatedTarget();\n" + statement);
}

TEST_F(SocialTest, AdjustsAlignment) {
  const auto adjust = [] {
    SetNumber("adjustbar", 30);
    Click("Neutral (both)");
    Click("Okay");
  };
  ExpectAction(kAlignment, adjust,
               Acts(kBindUser, "", {"AdjustAlignment(oPC, ALIGNMENT_NEUTRAL, 30)"}));

  for (const QString direction : {"Good", "Evil", "Lawful", "Chaotic"}) {
    OpenAction(kAlignment);
    Click(direction);
    Click("Okay");
    EXPECT_THAT(Added(), HasSubstr("ALIGNMENT_" + direction.toUpper().toStdString() + ", 0);"));
  }
}

TEST_F(SocialTest, ATaggedCreatureAttacks) {
  const auto attack = [] {
    if (IsShown("chooser")) {
      EXPECT_FALSE(IsShown("attacker"));
      Choose("chooser", "Other creatures / NPCs");
      EXPECT_FALSE(IsEnabled("chooser"));
    }
    Type("attacker", "Tom");
    Click("No");
    Click("Okay - exit!");
  };
  ExpectAction(
      kAttack, attack,
      Acts(kBindTarget, kFindTom,
           {"SetIsTemporaryEnemy(oPC, oTarget)", "AssignCommand(oTarget, ActionAttack(oPC))",
            "AssignCommand(oTarget, DetermineCombatRound(oPC))"}));
  EXPECT_EQ(Head(), "\n#include \"nw_i0_generic\"\n");
}

TEST_F(SocialTest, TheSpeakerIsOfferedUntilItHasAttacked) {
  StartNormalScript();
  OpenAction(kAttack);
  Choose("chooser", "Other creatures / NPCs");
  Type("attacker", "Tom");
  Click("No");
  Click("Okay - and more!");
  Added();
  EXPECT_TRUE(IsEnabled("chooser"));
  EXPECT_TRUE(IsChecked("No"));

  Click("Yes");
  Click("Okay - and more!");
  EXPECT_THAT(Added(), testing::StartsWith(R"(
oTarget = OBJECT_SELF;

AdjustReputation(oPC, oTarget, -100);

oTarget = OBJECT_SELF;

SetIsTemporaryEnemy(oPC, oTarget);
)"));
  EXPECT_FALSE(IsShown("chooser"));

  Click("Cancel");
  OpenAction(kAttack);
  EXPECT_FALSE(IsShown("chooser"));
  EXPECT_FALSE(IsShown("owner"));
  ExpectRejected("Okay - exit!", "You have not specified the attacker!");
}

TEST_F(SocialTest, TheOwnerAttacksOrTalksInsteadOfTheTag) {
  for (const auto& [row, tag] : {std::pair{kAttack, "attacker"}, {kConversation, "talktag"}}) {
    StartNormalScript(Event::Use);
    OpenAction(row);
    Type(tag, "Tom");
    Click("owner");
    EXPECT_FALSE(IsEnabled(tag));
    Press(Qt::Key_Return);
    EXPECT_THAT(Added(),
                testing::AllOf(testing::StartsWith(kFindOwner), testing::Not(HasSubstr("Tom"))));
  }
}

TEST_F(SocialTest, OpensAStore) {
  const auto open = [] {
    Type("store", "Tom");
    SetNumber("markup", 10);
    SetNumber("markdown", 20);
    Click("Okay");
  };
  ExpectAction(kMerchant, open, Acts(kBindUser, kFindTom, {"OpenStore(oTarget, oPC, 10, 20)"}));
  EXPECT_EQ(Head(), "\n");
}

TEST_F(SocialTest, AnAppraisingMerchantAndARewardCompileInEitherOrder) {
  const std::function<void()> merchant = [this] {
    OpenAction(kMerchant);
    Type("store", "Tom");
    Click(kAppraise);
    Click("Okay");
  };
  const std::function<void()> reward = [this] {
    OpenAction("Give item(s) / XP / gold");
    SetNumber("XPgive", 5);
    SetNumber("goldgive", 5);
    Click("Okay - exit!");
  };
  for (const auto& steps : {std::array{merchant, reward}, {reward, merchant}}) {
    StartNormalScript();
    for (const auto& step : steps) step();
    EXPECT_THAT(Added(), HasSubstr("\ngplotAppraiseOpenStore(oTarget, oPC, 0, 0);\n"));
    EXPECT_THAT(Head(), HasSubstr("nw_i0_plot"));
    EXPECT_THAT(Head(), testing::Not(HasSubstr("nw_i0_tool")));
  }
}

TEST_F(SocialTest, StartsAConversation) {
  const auto start = [this] {
    if (script().UniquePowerScript) {
      EXPECT_FALSE(IsShown("talktag"));
      EXPECT_FALSE(IsEnabled("The default conversation file"));
    } else {
      Type("talktag", "Tom");
      Click("This conversation file:");
    }
    Type("convfile", "chat");
    Click("Okay");
  };
  ActionTexts expected =
      Acts("", kFindTom, {R"(AssignCommand(oTarget, ActionStartConversation(oPC, "chat")))"});
  expected.InItemScript = R"(
object oTarget;
oPC = GetItemActivator();

//The PC will technically start a conversation with himself
//You should add some odd little sound to the first line in the
//conversation file, or the PC will give his normal voicegreeting.

oTarget = oPC;

AssignCommand(oTarget, ActionStartConversation(oPC, "chat"));

)";
  ExpectAction(kConversation, start, expected, Event::Enter);
}

TEST_F(SocialTest, AConversationNeedsASpeakerAndAFile) {
  const std::string warning = "Insufficient data provided. Fill in all required info, please";
  StartNormalScript(Event::Enter);
  OpenAction(kConversation);
  ExpectRejected("Okay", warning);
  Type("talktag", "Tom");
  Click("cfile");
  ExpectRejected("Okay", warning);
  Type("convfile", "chat");
  Click("cfile");
  ExpectRejected("Okay", warning);
  Click("The default conversation file");
  Click("Okay");
  EXPECT_THAT(Added(), HasSubstr(R"(ActionStartConversation(oPC, ""))"));
}

TEST_F(SocialTest, NoConversationStartsFromAConversation) {
  StartNormalScript();
  OpenAction(kConversation);
  EXPECT_TRUE(IsShown("speakpanel"));
  EXPECT_FALSE(IsShown("normpanel") || IsShown("Cancel"));
  Click("Okay");
  EXPECT_EQ(Title(), "Event / action chooser");
  EXPECT_EQ(Added(), "\n");
}

TEST_F(SocialTest, AddsAJournalEntry) {
  const auto add = [] {
    Type("journaltag", "q1");
    Press(Qt::Key_Return);
  };
  ExpectAction(kJournal, add,
               Acts(kBindTarget, "", {R"(AddJournalQuestEntry("q1", 1, oPC, TRUE, FALSE))"}));

  for (const auto& [scope, flags] : {std::pair{"Chosen PC only", "FALSE, FALSE, TRUE);"},
                                     {"All PCs in game", "FALSE, TRUE, TRUE);"}}) {
    OpenAction(kJournal);
    Click(scope);
    SetNumber("entryID", 999999);
    Click("allowOverride");
    add();
    EXPECT_THAT(Added(), HasSubstr(std::string("\"q1\", 999999, oPC, ") + flags));
  }
}

TEST_F(SocialTest, SetsSubraceAndDeity) {
  const auto set = [] {
    EXPECT_FALSE(IsEnabled("subrace") || IsEnabled("deity"));
    Click("Set PC's subrace to:");
    Type("subrace", "Drow");
    Click("Set PC's deity to:");
    Click("Okay");
  };
  ExpectAction(kSubrace, set,
               Acts(kBindTarget, "", {R"(SetSubRace(oPC, "Drow"))", R"(SetDeity(oPC, ""))"}));

  OpenAction(kSubrace);
  Click("PC using the item");
  Click("Set PC's deity to:");
  Type("deity", "Tyr");
  Click("Okay");
  EXPECT_EQ(Added(), kBindUser + "\nSetDeity(oPC, \"Tyr\");\n\n");
}

TEST_F(SocialTest, AnItemScriptLetsTheUserSayWhoThePCIs) {
  const struct {
    const char* Row;
    const char* Tag;
    const char* Choice;
    std::string Binding;
  } cases[] = {
      {kAlignment, nullptr, "The object targeted by the item", kBindTarget},
      {kMerchant, "store", "The object targeted by the item", kBindTarget},
      {kJournal, "journaltag", "The PC using the item", kBindUser},
  };
  for (const auto& [row, tag, choice, binding] : cases) {
    StartNormalScript();
    OpenAction(row);
    EXPECT_FALSE(IsShown(choice)) << row;

    StartItemScript();
    OpenAction(row);
    if (tag) Type(tag, "Tom");
    Click(choice);
    Click("Okay");
    EXPECT_THAT(Added(), testing::StartsWith(binding)) << row;
  }
}

TEST_F(SocialTest, IncompleteInputIsRejected) {
  const std::string reputation =
      "You must give info on who is to view the PC's faction differently!\n"
      "The reputation adjustment must be different from 0!";
  StartNormalScript(Event::Enter);
  for (const auto& [row, warning] : {
           std::pair{kMerchant, "You must provide a tag for the store!"},
           {kJournal, "You must provide the journal entry tag!"},
           {kSubrace, "Insufficient data provided!"},
       }) {
    OpenAction(row);
    ExpectRejected("Okay", warning);
    Click("Cancel");
  }

  OpenAction(kReputation);
  Type("npctag", "Tom");
  ExpectRejected("Okay", reputation);
  Type("npctag", "");
  SetNumber("adjustbar", 1);
  ExpectRejected("Okay", reputation);
}

}  // namespace
}  // namespace wrenfold
