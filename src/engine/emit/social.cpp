#include "engine/emit/social.h"

#include "engine/declarations.h"
#include "engine/lines.h"

namespace wrenfold {
namespace {

constexpr GameConstant kAlignmentDirections[] = {
    {"Good", "ALIGNMENT_GOOD"},
    {"Evil", "ALIGNMENT_EVIL"},
    {"Lawful", "ALIGNMENT_LAWFUL"},
    {"Chaotic", "ALIGNMENT_CHAOTIC"},
    {"Neutral (both)", "ALIGNMENT_NEUTRAL"},
};

void EmitVoiceGreetingAdvice(Script& script) {
  AddScriptLine(script, "//The PC will technically start a conversation with himself");
  AddScriptLine(script, "//You should add some odd little sound to the first line in the");
  AddScriptLine(script, "//conversation file, or the PC will give his normal voicegreeting.",
                /*blankAfter=*/true);
}

}  // namespace

void EmitAdjustReputation(Script& script, const ObjectRef& member, int amount) {
  DeclareTarget(script);
  if (member == ObjectRef::ItemTarget()) EmitPCIsItemActivator(script);
  RequirePC(script);
  AssignTarget(script, member.Means(ObjectRef::Owner()) ? ObjectRef::Owner() : member);
  AddAction(script, "AdjustReputation(oPC, oTarget, {});", amount);
}

ConstantTable AlignmentDirections() { return kAlignmentDirections; }

void EmitAdjustAlignment(Script& script, const GameConstant& direction, int amount) {
  RequirePC(script);
  AddAction(script, "AdjustAlignment(oPC, {}, {});", direction.Constant, amount);
}

void EmitSetSubraceDeity(Script& script, const std::optional<std::string>& subrace,
                         const std::optional<std::string>& deity) {
  RequirePC(script);
  if (subrace) AddAction(script, "SetSubRace(oPC, {});", Quote(*subrace));
  if (deity) AddAction(script, "SetDeity(oPC, {});", Quote(*deity));
}

void EmitAttackPC(Script& script, const ObjectRef& attacker) {
  RequirePC(script);
  EmitIncludeGeneric(script);
  AssignTarget(script, attacker);
  AddAction(script, "SetIsTemporaryEnemy(oPC, oTarget);");
  AddAction(script, "AssignCommand(oTarget, ActionAttack(oPC));");
  AddAction(script, "AssignCommand(oTarget, DetermineCombatRound(oPC));");
}

void EmitOpenStore(Script& script, const Store& store) {
  RequirePC(script);
  AssignTarget(script, ObjectRef::Tagged(store.Tag));
  if (store.Appraise) EmitIncludePlot(script);
  AddAction(script, "{}(oTarget, oPC, {}, {});",
            store.Appraise ? "gplotAppraiseOpenStore" : "OpenStore", store.MarkUp, store.MarkDown);
}

void EmitStartConversation(Script& script, const ObjectRef& speaker, std::string_view resref) {
  DeclareTarget(script);
  if (script.UniquePowerScript) {
    EmitPCIsItemActivator(script);
    EmitVoiceGreetingAdvice(script);
  }
  AssignTarget(script, speaker);
  AddAction(script, "AssignCommand(oTarget, ActionStartConversation(oPC, {}));", Quote(resref));
}

void EmitJournalEntry(Script& script, const JournalEntry& entry) {
  RequirePC(script);
  AddAction(script, "AddJournalQuestEntry({}, {}, oPC, {}, {}{});", Quote(entry.Tag), entry.ID,
            BoolLiteral(entry.Scope == JournalScope::Party),
            BoolLiteral(entry.Scope == JournalScope::AllPlayers), entry.Override ? ", TRUE" : "");
}

}  // namespace wrenfold
