#include "engine/emit/local_variables.h"

#include "engine/declarations.h"
#include "engine/lines.h"
#include "engine/objects.h"

namespace wrenfold {
namespace {

void EmitSetLocalInt(Script& script, std::string_view name, int value, IntMode mode) {
  if (mode == IntMode::Set) {
    return AddAction(script, "SetLocalInt(oPC, {}, {});", Quote(name), value);
  }
  DeclareInt(script);
  AddStatement(script, "nInt = GetLocalInt(oPC, {});", Quote(name));
  AddStatement(script, "nInt {} {};", mode == IntMode::Increment ? "+=" : "-=", value);
  AddAction(script, "SetLocalInt(oPC, {}, nInt);", Quote(name));
}

void EmitSetLocalOnParty(Script& script, std::string_view name) {
  DeclareTarget(script);
  AddStatement(script, "oTarget = GetFirstFactionMember(oPC);");
  AddLine(script, "while (GetIsObjectValid(oTarget))");
  const Deeper inside(script);
  AddLine(script, "{");
  AddStatement(script, "SetLocalInt(oTarget, {}, nInt);", Quote(name));
  AddLine(script, "oTarget = GetNextFactionMember(oPC);");
  AddStatement(script, "}");
}

void EmitStore(Script& script, std::string_view getter, std::string_view name, bool onPC) {
  DeclareInt(script);
  AddStatement(script, "nInt = {}(oPC);", getter);
  if (onPC) {
    AddStatement(script, "SetLocalInt(oPC, {}, nInt);", Quote(name));
  } else {
    EmitSetLocalOnParty(script, name);
  }
}

}  // namespace

void EmitSetLocalVariable(Script& script, const setstruct& variables, IntMode mode) {
  RequirePC(script);
  if (!variables.StringName.empty()) {
    AddAction(script, "SetLocalString(oPC, {}, {});", Quote(variables.StringName),
              Quote(variables.StringValue));
  }
  if (!variables.IntName.empty()) {
    EmitSetLocalInt(script, variables.IntName, variables.IntValue, mode);
  }
  if (!variables.FloatName.empty()) {
    AddAction(script, "SetLocalFloat(oPC, {}, {});", Quote(variables.FloatName),
              variables.FloatValue);
  }
}

void EmitStoreInfo(Script& script, const infostore& info) {
  EmitPCIsItemActivator(script);
  if (info.GoldKind != InfoKind::None) {
    EmitStore(script, info.GoldKind == InfoKind::PC ? "GetGold" : "GetFactionGold", info.GoldName,
              info.GoldOnPC);
  }
  if (info.LevelKind != InfoKind::None) {
    EmitStore(script, info.LevelKind == InfoKind::PC ? "GetHitDice" : "GetFactionAverageLevel",
              info.LevelName, info.LevelOnPC);
  }
}

}  // namespace wrenfold
