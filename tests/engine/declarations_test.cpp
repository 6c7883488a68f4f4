#include "engine/declarations.h"

#include <gmock/gmock.h>

#include "engine/blocks.h"
#include "engine/emit/give_take.h"
#include "support/scripts.h"

namespace wrenfold {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(DeclarationsTest, AVariableIsDeclaredOnceInPlaceOrAtTheTopFromInsideABlock) {
  Script script = ScriptFor();
  EXPECT_EQ(Written(script, [&] { DeclareTarget(script); }), "\nobject oTarget;\n");

  OpenIf(script, {"if (TRUE)"}, "");
  const auto declareAll = [&] {
    DeclareTarget(script);
    DeclareInt(script);
    DeclareEffect(script);
  };
  EXPECT_EQ(Written(script, declareAll), "\n");
  CloseBlock(script);
  EXPECT_EQ(Written(script, declareAll), "\n");
  EXPECT_EQ(AsText(script.Head), "\neffect eEffect;\nint nInt;\n");
  ExpectCompiles(script);
}

TEST(DeclarationsTest, AHelperStandsAboveTheOldestLineOfTheTopBlock) {
  Script script = ScriptFor();
  OpenIf(script, {"if (TRUE)"}, "");
  DeclareTarget(script);
  EmitIncludeTool(script);
  DefineCreateItemOnObjectVoid(script);
  DefineCreateItemOnObjectVoid(script);
  EXPECT_EQ(AsText(script.Head), R"(
#include "nw_i0_tool"

void CreateItemOnObjectVoid(string sItemTemplate, object oTarget=OBJECT_SELF, int nStackSize=1)
{
CreateItemOnObject(sItemTemplate, oTarget, nStackSize);
}
object oTarget;
)");
}

TEST(DeclarationsTest, RemovingXPTakesTheSameAmountFromEveryMember) {
  Script script = ScriptFor();
  DefineRemoveXPFromParty(script);
  EXPECT_EQ(AsText(script.Head), R"(
void RemoveXPFromParty(int nXP, object oPC, int bAllParty=TRUE)
{

if (!bAllParty)
   {
   nXP=(GetXP(oPC)-nXP)>=0 ? GetXP(oPC)-nXP : 0;
   SetXP(oPC, nXP);
   }
else
   {
   object oMember=GetFirstFactionMember(oPC, TRUE);

   while (GetIsObjectValid(oMember))
      {
      int nNewXP=(GetXP(oMember)-nXP)>=0 ? GetXP(oMember)-nXP : 0;
      SetXP(oMember, nNewXP);
      oMember=GetNextFactionMember(oPC, TRUE);
      }
   }
}
)");
}

TEST(DeclarationsTest, ToolAndPlotAreNeverIncludedTogetherInAnyOrderOfRequests) {
  using Request = void (*)(Script&);
  const Request requests[] = {
      [](Script& script) { EmitGiveRewards(script, {.XP = 1, .Gold = 2}, ObjectRef::PC()); },
      EmitIncludePlot,
      EmitIncludeGeneric,
      DefineLevelUpHenchmanVoid,
  };
  int order[] = {0, 1, 2, 3};
  do {
    Script script = ScriptFor();
    for (int round = 0; round < 2; ++round) {
      for (const int request : order) requests[request](script);
    }
    EXPECT_THAT(script.Head, testing::Contains(R"(#include "nw_i0_plot")").Times(1));
    EXPECT_THAT(AsText(script.Head), Not(HasSubstr("nw_i0_tool")));
    EXPECT_THAT(AsText(script.Head), HasSubstr("GiveXPToCreature(oMember, nAmount);"));
    EXPECT_THAT(AsText(script.Head), HasSubstr("GiveGoldToCreature(oMember, nAmount);"));
    ExpectCompiles(script);
  } while (std::ranges::next_permutation(order).found);
}

}  // namespace
}  // namespace wrenfold
