#include "support/wizard_test.h"

namespace wrenfold {
namespace {

using LockDoorTest = WizardTest;

constexpr char kLockOrDoor[] = "Lock/unlock/open/close something";

TEST_F(LockDoorTest, UnlocksBeforeItOpens) {
  const auto open = [] {
    Click("opendoor");
    Click("unlock");
    Type("tag", "crypt_door");
    Click("Okay");
  };
  const std::string plain = R"(
object oTarget;
oTarget = GetObjectByTag("crypt_door");

SetLocked(oTarget, FALSE);

AssignCommand(oTarget, ActionOpenDoor(oTarget));

)";
  const std::string delayed = R"(
object oTarget;
oTarget = GetObjectByTag("crypt_door");

DelayCommand(3.0, SetLocked(oTarget, FALSE));

DelayCommand(3.0, AssignCommand(oTarget, ActionOpenDoor(oTarget)));

)";
  ExpectAction(kLockOrDoor, open, {plain, delayed, plain});
}

TEST_F(LockDoorTest, ClosesTheOwnerBeforeItLocks) {
  StartNormalScript();
  OpenAction(kLockOrDoor);
  EXPECT_FALSE(IsShown("unique"));
  Click("lock");
  Click("closedoor");
  Type("tag", "ignored");
  Click("Open / lock / etc. the owner of the script");
  EXPECT_FALSE(IsEnabled("tag"));
  Click("Okay");
  EXPECT_EQ(Added(), R"(
object oTarget;
oTarget = OBJECT_SELF;

AssignCommand(oTarget, ActionCloseDoor(oTarget));

SetLocked(oTarget, TRUE);

)");
}

TEST_F(LockDoorTest, AnActionUnchecksThoseThatWorkAgainstIt) {
  const struct {
    QStringList Clicks;
    std::string Statement;
  } cases[] = {
      {{"unlock", "opendoor", "lock"}, "SetLocked(oTarget, TRUE);"},
      {{"unlock", "opendoor", "closedoor"}, "AssignCommand(oTarget, ActionCloseDoor(oTarget));"},
      {{"lock", "closedoor", "unlock"}, "SetLocked(oTarget, FALSE);"},
      {{"lock", "closedoor", "opendoor"}, "AssignCommand(oTarget, ActionOpenDoor(oTarget));"},
  };
  for (const auto& [clicks, statement] : cases) {
    StartItemScript();
    OpenAction(kLockOrDoor);
    EXPECT_FALSE(IsShown("owner"));
    for (const QString& box : clicks) Click(box);
    Click("Perform this on the targeted door / container");
    Click("Okay");
    EXPECT_EQ(Added(),
              "\nobject oTarget;\noTarget = GetItemActivatedTarget();\n\n" + statement + "\n\n");
  }
}

TEST_F(LockDoorTest, NeedsAnActionAndAnObject) {
  StartNormalScript();
  OpenAction(kLockOrDoor);
  Type("tag", "gate");
  ExpectRejected("Okay", "Insufficient data provided!");
  EXPECT_EQ(TextOf("tag"), "gate");
  Type("tag", "");
  Click("lock");
  ExpectRejected("Okay", "Insufficient data provided!");
}

}  // namespace
}  // namespace wrenfold
