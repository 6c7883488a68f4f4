#include "engine/emit/actionqueue.h"

#include "engine/game/animations.h"
#include "support/wizard_test.h"
#include "widgets/dialog.h"

namespace wrenfold {
namespace {

constexpr char kRow[] = "Make an NPC (or PC) action queue";
constexpr char kMore[] = "Okay - and more!";
constexpr char kAttack[] = "Attack someone (simple weapon attack)";
constexpr char kClear[] = "Clear All Actions (good to call first!)";

class QueueTest : public WizardTest {
 protected:
  void OpenQueueFor(const QString& tag) {
    OpenAction(kRow);
    Click("taggedSubject");
    Type("subjectTag", tag);
  }

  /// Adds an action, with the box that names its target if it needs one.
  std::string Queue(const QString& action, const QString& box = {}) {
    Choose("action", action);
    if (!box.isEmpty()) Click(box);
    Click(kMore);
    return Added();
  }
};

TEST_F(QueueTest, LooksItsSubjectUpOnceAndKeepsIt) {
  StartNormalScript();
  OpenQueueFor("guard1");
  EXPECT_EQ(Queue(kAttack, "PC is the target"), R"(
object oTarget;
oTarget = GetObjectByTag("guard1");

AssignCommand(oTarget, ActionAttack(oPC));

)");
  EXPECT_TRUE(IsChecked("taggedSubject"));
  EXPECT_FALSE(IsEnabled("taggedSubject") || IsEnabled("subjectTag") || IsShown("tagorpcpanel"));
  EXPECT_EQ(Queue("Sit down on object", "Use the owner of the script"), R"(
object oOwner;
oOwner = OBJECT_SELF;

AssignCommand(oTarget, ActionSit(oOwner));

)");
  Click("Cancel");

  EnterIf();
  OpenQueueFor("guard2");
  EXPECT_EQ(Queue("Follow someone", "Use the owner of the script"), R"(
   oOwner = OBJECT_SELF;

   oTarget = GetObjectByTag("guard2");

   AssignCommand(oTarget, ActionForceFollowObject(oOwner));

)");
}

TEST_F(QueueTest, ThePCNeedsNoLookup) {
  StartNormalScript();
  OpenAction(kRow);
  EXPECT_FALSE(IsShown("unique"));
  Click("ownerSubject");
  Click("pcSubject");
  EXPECT_EQ(Queue("Open door", "Use the owner of the script"), R"(
object oTarget;
oTarget = OBJECT_SELF;

AssignCommand(oPC, ActionOpenDoor(oTarget));

)");
  Click("Cancel");

  OpenQueueFor("oPC");
  EXPECT_EQ(Queue(kClear), "\nAssignCommand(oPC, ClearAllActions());\n\n");
}

TEST_F(QueueTest, AnItemScriptQueuesForItsTarget) {
  StartItemScript();
  OpenAction(kRow);
  Click("Assign queue to the targeted object");
  Choose("action", "Move away from object");
  EXPECT_FALSE(IsShown("Use the owner of the script"));
  Click("PC is the target");
  Click("Okay - exit!");
  EXPECT_EQ(Added(), R"(
oPC = GetItemActivator();

object oTarget;
oTarget = GetItemActivatedTarget();

AssignCommand(oTarget, ActionMoveAwayFromObject(oPC));

)");
}

TEST_F(QueueTest, EveryActionAsksForItsInputAndWritesItsCall) {
  StartNormalScript();
  OpenAction(kRow);
  Click("ownerSubject");
  for (int row = 0; row < std::ssize(QueueActions()); ++row) {
    Choose("action", row);
    EXPECT_FALSE(IsEnabled("action"));
    if (IsShown("taggedTarget")) Click("taggedTarget");
    if (!IsShown("nonepanel") && !IsShown("durationpanel")) {
      ExpectRejected(kMore, kInsufficientData);
    }
    for (const char* edit : {"objectTag", "targetTag", "itemTag", "speakline"}) {
      if (IsShown(edit)) Type(edit, "x");
    }
    for (const char* spin : {"animationSeconds", "waitSeconds"}) {
      if (IsShown(spin)) SetNumber(spin, 10);
    }
    if (IsShown("animation")) Choose("animation", "Listen (requires duration)");
    Click(kMore);
  }
  EXPECT_EQ(Added(), Golden("every_queued_action.nss") + "\n");
}

TEST_F(QueueTest, NeedsASubjectAndAnAction) {
  StartNormalScript();
  OpenQueueFor("guard1");
  ExpectRejected(kMore, kInsufficientData);  // No action.
  Choose("action", kAttack);
  ExpectRejected(kMore, kInsufficientData);  // No target.
  Click("Use the owner of the script");
  Type("subjectTag", "");
  ExpectRejected(kMore, kInsufficientData);
  Type("subjectTag", "guard2");
  Click("taggedSubject");
  ExpectRejected("Okay - exit!", kInsufficientData);
  Click("taggedSubject");
  Click("Okay - exit!");
  EXPECT_THAT(Added(), testing::HasSubstr("oTarget = GetObjectByTag(\"guard2\");"));
}

TEST_F(QueueTest, RefusesADelayAndUsesItUp) {
  StartNormalScript();
  SetDelay(3);
  OpenAction(kRow);
  EXPECT_TRUE(IsShown("delayNote"));
  for (const char* control : {"pcSubject", "subjectTag", "action", kMore, "Okay - exit!"}) {
    EXPECT_FALSE(IsEnabled(control)) << control;
  }
  Click("Cancel");
  OpenAction(kRow);
  EXPECT_FALSE(IsShown("delayNote"));
}

TEST(AnimationsTest, TheGameKnowsEveryAnimationAndOnlyLoopsTakeADuration) {
  constexpr int kFirstLoop = 14;
  const QueueAction& play =
      *std::ranges::find(QueueActions(), "Play animation", &QueueAction::Name);
  ASSERT_EQ(Animations().size(), 31);
  Script script = ScriptFor();
  ActionQueue queue = {.Subject = ObjectRef::Owner()};
  for (int row = 0; row < std::ssize(Animations()); ++row) {
    const auto emitRow = [&] { EmitAssignCommand(script, queue, play, PlayedAnimation{row, 10}); };
    EXPECT_EQ(Written(script, emitRow),
              fmt::format("\nActionPlayAnimation({}{});\n\n", Animations()[row].Constant,
                          row < kFirstLoop ? "" : ", 1.0f, 10.0f"));
  }
  ExpectCompiles(script);
}

}  // namespace
}  // namespace wrenfold
