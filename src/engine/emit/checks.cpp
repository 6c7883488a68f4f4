#include "engine/emit/checks.h"

#include "engine/declarations.h"
#include "engine/lines.h"
#include "engine/literals.h"

namespace wrenfold {
namespace {

void DefineGetNumItems(Script& script) {
  const Lines function = {
      "int GetNumItems(object oTarget,string sItem)",
      "{",
      "int nNumItems = 0;",
      "object oItem = GetFirstItemInInventory(oTarget);",
      "while (GetIsObjectValid(oItem) == TRUE)",
      "{",
      "if (GetTag(oItem) == sItem)",
      "{",
      "nNumItems = nNumItems + GetNumStackedItems(oItem);",
      "}",
      "oItem = GetNextItemInInventory(oTarget);",
      "}",
      "return nNumItems;",
      "}",
      "",
  };
  if (!FirstRequest(script, function.front())) return;
  // Unlike the helpers of `DefineHelper`, it stands below all of the includes.
  script.Head.insert(script.Head.begin() + script.HeaderLineCount, function.begin(),
                     function.end());
}

}  // namespace

void EmitFailIf(Script& script, std::string_view expression) {
  AddStatement(script, "if ({}) return FALSE;", expression);
}

void EmitFailUnless(Script& script, std::string_view value, Relation relation,
                    std::string_view bound) {
  constexpr std::string_view kOperators[] = {">=", ">", "<=", "<", "=="};
  EmitFailIf(script,
             fmt::format("!({} {} {})", value, kOperators[static_cast<int>(relation)], bound));
}

void EmitMatchCheck(Script& script, std::string_view value, bool mustBe, std::string_view other) {
  EmitFailIf(script, fmt::format("{} {} {}", value, mustBe ? "!=" : "==", other));
}

void EmitRandomCheck(Script& script, int percent) {
  EmitFailIf(script, fmt::format("!(d100()<={})", percent));
}

void EmitGoldCheck(Script& script, bool wholeParty, Relation relation, int gold) {
  EmitFailUnless(script, wholeParty ? "GetFactionGold(oPC)" : "GetGold(oPC)", relation,
                 std::to_string(gold));
}

void EmitItemCheck(Script& script, std::string_view tag, bool wholeParty) {
  if (wholeParty) {
    EmitIncludeTool(script);
    EmitFailIf(script, fmt::format("!CheckPartyForItem(oPC, {})", Quote(tag)));
  } else {
    EmitFailIf(script, fmt::format("GetItemPossessedBy(oPC, {}) == OBJECT_INVALID", Quote(tag)));
  }
}

void EmitEquippedCheck(Script& script, std::string_view tag, std::string_view slot) {
  EmitFailIf(script, fmt::format("GetTag(GetItemInSlot({}, oPC))!={}", slot, Quote(tag)));
}

void EmitItemCountCheck(Script& script, std::string_view tag, Relation relation, int count) {
  DefineGetNumItems(script);
  EmitFailUnless(script, fmt::format("GetNumItems(oPC, {})", Quote(tag)), relation,
                 std::to_string(count));
}

void EmitLocalIntCheck(Script& script, std::string_view name, Relation relation, int value) {
  EmitFailUnless(script, fmt::format("GetLocalInt(oPC, {})", Quote(name)), relation,
                 std::to_string(value));
}

void EmitLocalFloatCheck(Script& script, std::string_view name, Relation relation,
                         std::string_view literal) {
  EmitFailUnless(script, fmt::format("GetLocalFloat(oPC, {})", Quote(name)), relation, literal);
}

void EmitLocalStringCheck(Script& script, std::string_view name, bool mustBe,
                          std::string_view value) {
  EmitMatchCheck(script, fmt::format("GetLocalString(oPC, {})", Quote(name)), mustBe, Quote(value));
}

}  // namespace wrenfold
