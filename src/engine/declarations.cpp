#include "engine/declarations.h"

#include <algorithm>

#include "engine/lines.h"

namespace wrenfold {
namespace {

constexpr std::string_view kIncludeTool = R"(#include "nw_i0_tool")";
constexpr std::string_view kIncludePlot = R"(#include "nw_i0_plot")";

void Declare(Script& script, std::string_view declaration) {
  if (script.NestingLevel() + script.ExtraIndent > 0) {
    Hoist(script, declaration);
  } else if (FirstRequest(script, declaration)) {
    AddScriptLine(script, declaration);
  }
}

Lines RewardFunction(std::string_view name, std::string_view give) {
  return {
      fmt::format("void {}(int nAmount, object oPC, int bAllParty=TRUE)", name),
      "{",
      "if (!bAllParty)",
      "   {",
      fmt::format("   {}(oPC, nAmount);", give),
      "   return;",
      "   }",
      "",
      "object oMember=GetFirstFactionMember(oPC, TRUE);",
      "",
      "while (GetIsObjectValid(oMember))",
      "   {",
      fmt::format("   {}(oMember, nAmount);", give),
      "   oMember=GetNextFactionMember(oPC, TRUE);",
      "   }",
      "}",
  };
}

void DefineRewardFunctions(Script& script) {
  DefineHelper(script, RewardFunction("RewardPartyXP", "GiveXPToCreature"));
  DefineHelper(script, RewardFunction("RewardPartyGP", "GiveGoldToCreature"));
}

}  // namespace

bool FirstRequest(Script& script, std::string_view line) {
  return script.Emitted.emplace(line).second;
}

void Hoist(Script& script, std::string_view line) {
  if (!FirstRequest(script, line)) return;
  script.Head.emplace(script.Head.begin(), line);
  ++script.HeaderLineCount;
}

void DefineHelper(Script& script, const Lines& function) {
  if (!FirstRequest(script, function.front())) return;
  const int at = script.HeaderLineCount;
  if (at > 0) script.Head.emplace(script.Head.begin() + at - 1);
  script.Head.insert(script.Head.begin() + at, function.begin(), function.end());
}

void EmitIncludeGeneric(Script& script) { Hoist(script, R"(#include "nw_i0_generic")"); }
void EmitIncludeLuskan(Script& script) { Hoist(script, R"(#include "nw_i0_2q4luskan")"); }
void EmitIncludeSpells(Script& script) { Hoist(script, R"(#include "nw_i0_spells")"); }

void EmitIncludeTool(Script& script) {
  if (script.Emitted.contains(kIncludePlot)) {
    DefineRewardFunctions(script);
  } else {
    Hoist(script, kIncludeTool);
  }
}

void EmitIncludePlot(Script& script) {
  const auto tool = std::ranges::find(script.Head, kIncludeTool);
  if (tool == script.Head.end()) return Hoist(script, kIncludePlot);
  *tool = kIncludePlot;
  script.Emitted.emplace(kIncludePlot);
  DefineRewardFunctions(script);
}

void DeclareEffect(Script& script) { Declare(script, "effect eEffect;"); }
void DeclareInt(Script& script) { Declare(script, "int nInt;"); }
void DeclareItem(Script& script) { Declare(script, "object oItem;"); }
void DeclareTarget(Script& script) { Declare(script, "object oTarget;"); }
void DeclareLocation(Script& script) { Declare(script, "location lTarget;"); }
void DeclareCaster(Script& script) { Declare(script, "object oCaster;"); }
void DeclareSpawn(Script& script) { Declare(script, "object oSpawn;"); }
void DeclareOwner(Script& script) { Declare(script, "object oOwner;"); }

void DefineCreateItemOnObjectVoid(Script& script) {
  const Lines function = {
      "void CreateItemOnObjectVoid(string sItemTemplate, object oTarget=OBJECT_SELF, "
      "int nStackSize=1)",
      "{",
      "CreateItemOnObject(sItemTemplate, oTarget, nStackSize);",
      "}",
  };
  DefineHelper(script, function);
}

void DefineLevelUpHenchmanVoid(Script& script) {
  const Lines function = {
      "void LevelUpHenchmanVoid(object oCreature, int nClass = CLASS_TYPE_INVALID, "
      "int bReadyAllSpells = FALSE)",
      "{",
      "LevelUpHenchman(oCreature, nClass, bReadyAllSpells);",
      "}",
  };
  DefineHelper(script, function);
}

void DefineRemoveXPFromParty(Script& script) {
  const Lines function = {
      "void RemoveXPFromParty(int nXP, object oPC, int bAllParty=TRUE)",
      "{",
      "",
      "if (!bAllParty)",
      "   {",
      "   nXP=(GetXP(oPC)-nXP)>=0 ? GetXP(oPC)-nXP : 0;",
      "   SetXP(oPC, nXP);",
      "   }",
      "else",
      "   {",
      "   object oMember=GetFirstFactionMember(oPC, TRUE);",
      "",
      "   while (GetIsObjectValid(oMember))",
      "      {",
      "      int nNewXP=(GetXP(oMember)-nXP)>=0 ? GetXP(oMember)-nXP : 0;",
      "      SetXP(oMember, nNewXP);",
      "      oMember=GetNextFactionMember(oPC, TRUE);",
      "      }",
      "   }",
      "}",
  };
  DefineHelper(script, function);
}

}  // namespace wrenfold
