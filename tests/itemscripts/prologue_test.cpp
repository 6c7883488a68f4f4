#include "support/wizard_test.h"

namespace wrenfold {
namespace {

class PrologueTest : public WizardTest {
 protected:
  void Start(ScriptType type) {
    Reset();
    Choose("scripttype", static_cast<int>(type));
    Added();
  }

  std::string Continued() {
    Click("Continue making script");
    EXPECT_EQ(Title(), "Event / action chooser");
    return Added();
  }
};

TEST_F(PrologueTest, AnItemsRestrictionsBecomeOneGuard) {
  Start(ScriptType::UniquePower);
  ExpectCompiles(TextOf("dispatcher"));
  EXPECT_EQ(Continued(), "\n");

  Start(ScriptType::UniquePower);
  for (const char* box :
       {"Not useable in combat", "Target must be a location", "Target must be a door",
        "Target must be a placeable", "Target must be a creature", "Target must be a PC",
        "Useable by DM only!"}) {
    Click(box);
  }
  Type("message", R"(Say "please")");
  EXPECT_EQ(Continued(), R"(
if (!GetIsDM(GetItemActivator())
|| !GetIsPC(GetItemActivatedTarget())
|| (GetObjectType(GetItemActivatedTarget())!=OBJECT_TYPE_CREATURE)
|| (GetObjectType(GetItemActivatedTarget())!=OBJECT_TYPE_PLACEABLE)
|| (GetObjectType(GetItemActivatedTarget())!=OBJECT_TYPE_DOOR)
|| GetIsObjectValid(GetItemActivatedTarget())
|| GetIsInCombat(GetItemActivator())
){

SendMessageToPC(GetItemActivator(), "Say \"please\"");
return;}

)");

  Start(ScriptType::UniquePower);
  Click("Target must be a creature");
  Click("Not useable in combat");
  Click("Message on any violation:");
  EXPECT_FALSE(IsEnabled("message"));
  EXPECT_EQ(Continued(), R"(
if ((GetObjectType(GetItemActivatedTarget())!=OBJECT_TYPE_CREATURE)
|| GetIsInCombat(GetItemActivator())
){

return;}

)");
}

TEST_F(PrologueTest, TheCloseBoxWritesTheGuardToo) {
  Start(ScriptType::UniquePower);
  Click("Useable by DM only!");
  ClickCloseBox();
  EXPECT_EQ(Title(), "Event / action chooser");
  EXPECT_EQ(Added(), R"(
if (!GetIsDM(GetItemActivator())
){

SendMessageToPC(GetItemActivator(), "Improper use of item!");
return;}

)");
}

TEST_F(PrologueTest, AnAcquireScriptNamesItsPCAndItemAndRunsAsOftenAsChosen) {
  Start(ScriptType::Acquire);
  ExpectCompiles(TextOf("acquireDispatcher"));
  ExpectCompiles(TextOf("unacquireDispatcher"));
  EXPECT_EQ(Continued(), R"(
object oPC = GetModuleItemAcquiredBy();

object oItem;
oItem = GetModuleItemAcquired();

if (!GetIsPC(oPC)) return;

if (GetLocalInt(oPC, "ac_"+GetTag(oItem))) return;

SetLocalInt(oPC, "ac_"+GetTag(oItem), TRUE);

)");

  Start(ScriptType::Acquire);
  Click("OnUnacquireItem script");
  Click("Only once during entire game");
  EXPECT_EQ(Continued(), R"(
object oPC = GetModuleItemLostBy();

object oItem;
oItem = GetModuleItemLost();

if (!GetIsPC(oPC)) return;

if (GetLocalInt(GetModule(), "uac_"+GetTag(oItem))) return;

SetLocalInt(GetModule(), "uac_"+GetTag(oItem), TRUE);

)");

  Reset();
  ChooseFromMenu("Normal scripts don't only fire for PCs");
  Click("Yes");
  Start(ScriptType::Acquire);
  Click("Every time item is acquired / unacquired");
  EXPECT_EQ(Continued(), R"(
object oPC = GetModuleItemAcquiredBy();

object oItem;
oItem = GetModuleItemAcquired();

)");
}

TEST_F(PrologueTest, LeavingTheAcquireDialogGivesTheScriptTypesBack) {
  Start(ScriptType::Acquire);
  ClickCloseBox();
  EXPECT_THAT(Shown(), testing::EndsWith("void main()\n{\n\n}\n"));
  EXPECT_FALSE(IsShown("Add more to script"));

  Choose("scripttype", static_cast<int>(ScriptType::Acquire));
  EXPECT_EQ(Title(), "OnAcquire / OnUnacquire scripts");
}

}  // namespace
}  // namespace wrenfold
