#include "engine/emit/give_take.h"

#include "engine/declarations.h"
#include "engine/lines.h"

namespace wrenfold {
namespace {

void EmitReward(Script& script, std::string_view function, int amount, bool wholeParty) {
  if (amount == 0) return;
  RequirePC(script);
  EmitIncludeTool(script);
  AddAction(script, "{}({}, oPC, {});", function, amount, BoolLiteral(wholeParty));
}

void EmitCreateItem(Script& script, std::string_view resref, const ObjectRef& receiver) {
  const bool delayed = script.DelaySeconds != 0;
  if (delayed) DefineCreateItemOnObjectVoid(script);

  const bool needsLookup = receiver != ObjectRef::PC() && receiver != ObjectRef::Owner();
  if (needsLookup) AssignTarget(script, receiver);
  AddAction(script, "{}({}, {});", delayed ? "CreateItemOnObjectVoid" : "CreateItemOnObject",
            Quote(resref), needsLookup ? "oTarget" : Use(script, receiver));
}

void EmitDestroyItem(Script& script, std::string_view tag) {
  DeclareItem(script);
  AddStatement(script, "oItem = GetItemPossessedBy(oPC, {});", Quote(tag));
  AddLine(script, "if (GetIsObjectValid(oItem))");
  const Deeper inside(script);
  AddAction(script, "DestroyObject(oItem);");
}

}  // namespace

void EmitGiveRewards(Script& script, const itemXPstruct& reward, const ObjectRef& receiver) {
  EmitReward(script, "RewardPartyXP", reward.XP, reward.WholeParty);
  EmitReward(script, "RewardPartyGP", reward.Gold, reward.WholeParty);
  if (!reward.ItemRef.empty()) EmitCreateItem(script, reward.ItemRef, receiver);
}

void EmitTakeStuff(Script& script, const itemXPstruct& stuff) {
  RequirePC(script);
  if (stuff.XP != 0) {
    DefineRemoveXPFromParty(script);
    AddAction(script, "RemoveXPFromParty({}, oPC, {});", stuff.XP, BoolLiteral(stuff.WholeParty));
  }
  if (!stuff.ItemRef.empty()) EmitDestroyItem(script, stuff.ItemRef);
  if (stuff.AllGold) {
    DeclareInt(script);
    AddStatement(script, "nInt=GetGold(oPC);");
    AddAction(script, "AssignCommand(oPC, TakeGoldFromCreature(nInt, oPC, TRUE));");
  } else if (stuff.Gold != 0) {
    AddAction(script, "AssignCommand(oPC, TakeGoldFromCreature({}, oPC, TRUE));", stuff.Gold);
  }
}

}  // namespace wrenfold
