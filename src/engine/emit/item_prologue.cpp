#include "engine/emit/item_prologue.h"

#include <utility>

#include "engine/declarations.h"
#include "engine/emit/skeleton.h"
#include "engine/lines.h"
#include "engine/literals.h"

namespace wrenfold {

void AddDMOnlyLines(Script& script, const UseRestrictions& restrictions) {
  const std::pair<bool, std::string_view> violations[] = {
      {restrictions.DMOnly, "!GetIsDM(GetItemActivator())"},
      {restrictions.OnPC, "!GetIsPC(GetItemActivatedTarget())"},
      {restrictions.OnCreature, "(GetObjectType(GetItemActivatedTarget())!=OBJECT_TYPE_CREATURE)"},
      {restrictions.OnPlaceable,
       "(GetObjectType(GetItemActivatedTarget())!=OBJECT_TYPE_PLACEABLE)"},
      {restrictions.OnDoor, "(GetObjectType(GetItemActivatedTarget())!=OBJECT_TYPE_DOOR)"},
      {restrictions.OnLocation, "GetIsObjectValid(GetItemActivatedTarget())"},
      {restrictions.NotInCombat, "GetIsInCombat(GetItemActivator())"},
  };
  bool begun = false;
  for (const auto& [restricted, test] : violations) {
    if (restricted) AddLine(script, "{}{}", std::exchange(begun, true) ? "|| " : "if (", test);
  }
  if (!begun) return;

  AddStatement(script, "){");
  if (restrictions.Message) {
    AddLine(script, "SendMessageToPC(GetItemActivator(), {});", Quote(*restrictions.Message));
  }
  AddStatement(script, "return;}");
}

void EmitAcquirePrologue(Script& script, ItemEvent event, HowOften howOften) {
  const bool acquired = event == ItemEvent::Acquire;
  const std::string_view getItem = acquired ? "GetModuleItemAcquired" : "GetModuleItemLost";
  AddStatement(script, "object oPC = {}By();", getItem);
  DeclareItem(script);
  AddStatement(script, "oItem = {}();", getItem);
  EmitPCGuard(script);
  if (howOften == HowOften::EveryTime) return;

  const std::string flag = fmt::format(R"({}, "{}_"+GetTag(oItem))",
                                       howOften == HowOften::OncePerPlayer ? "oPC" : "GetModule()",
                                       acquired ? "ac" : "uac");
  AddStatement(script, "if (GetLocalInt({})) return;", flag);
  AddStatement(script, "SetLocalInt({}, TRUE);", flag);
}

}  // namespace wrenfold
