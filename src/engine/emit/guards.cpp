#include "engine/emit/guards.h"

#include "engine/declarations.h"
#include "engine/emit/condition_tests.h"
#include "engine/emit/skeleton.h"
#include "engine/lines.h"

namespace wrenfold {

void EmitDenyAction(Script& script, const Denial& denial) {
  const Deeper inside(script);
  if (denial.Action == DenyAction::Return) return AddStatement(script, "return;");
  if (denial.Action == DenyAction::ReturnFalse) return AddStatement(script, "return FALSE;");

  AddLine(script, "{");
  if (denial.Action == DenyAction::SendMessage) {
    Hoist(script, "string sDeny;");
    AddStatement(script, "sDeny={};", Quote(denial.DenyText));
    AddStatement(script, "SendMessageToPC(oPC, sDeny);");
  } else {
    Hoist(script, "object oDeny;");
    AddStatement(script, "oDeny = GetWaypointByTag({});", Quote(denial.DenyText));
    AddStatement(script, "AssignCommand(oPC, JumpToObject(oDeny));");
  }
  AddLine(script, "return;");
  AddStatement(script, "}");
}

void EmitRestrictionGuard(Script& script, const Oncecheck& check, const Denial& denial) {
  if (LoadTestedValue(script, check)) AddScriptLine(script, "");
  for (const std::string& line : ConditionTest(check, {.Met = false})) AddLine(script, line);
  EmitDenyAction(script, denial);
}

void EmitJournalGuard(Script& script, const JournalCondition& journal) {
  EmitRestrictionGuard(script, journal, {DenyAction::ReturnFalse});
}

void EmitDoOnceGuard(Script& script, const ObjectRef& holder) {
  // Not `DoOnce`: that is a function of nw_i0_plot.
  AddStatement(script, "int nDoOnce = GetLocalInt({}, GetTag(OBJECT_SELF));", holder.Expression());
  AddStatement(script, "if (nDoOnce==TRUE) return;");
  AddStatement(script, "SetLocalInt({}, GetTag(OBJECT_SELF), TRUE);", holder.Expression());
}

void EmitKillerGuard(Script& script, bool creditMaster) {
  if (creditMaster) {
    AddLine(script, "while (GetIsObjectValid(GetMaster(oPC)))");
    const Deeper inside(script);
    AddLine(script, "{");
    AddLine(script, "oPC=GetMaster(oPC);");
    AddStatement(script, "}");
  }
  EmitPCGuard(script);
}

}  // namespace wrenfold
