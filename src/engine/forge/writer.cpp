#include "engine/forge/writer.h"

#include <algorithm>

#include "engine/emit/skeleton.h"
#include "engine/forge/format.h"
#include "engine/game/forge_spells.h"
#include "engine/game/visual_effects.h"
#include "engine/lines.h"
#include "engine/literals.h"

namespace wrenfold {
namespace {

/// What the script has in place of a spell or an effect.
constexpr std::string_view kNone = "-10";

// The part that is the same for all recipes. It ends inside `main`, as every script's body does.
constexpr char kCrafting[] = R"nss(
void CreateGold(object oTarget, int nAmount)
{{
CreateItemOnObject("nw_it_gold001", oTarget, nAmount);
}}

void main()
{{
object oOwner={owner};

if (!GetLocalInt(OBJECT_SELF, "qxvar_set"))
{{
SetItemLocals();
SetLocalInt(OBJECT_SELF, "qxvar_set", TRUE);
}}

if (qxn==0) return;

object oItem;
int bOkay, nGold, nCount, nNum, nLoop, nLoops, nHasGold, nVis;
string sCur, sReq;

for (nLoop=1; nLoop<=qxn; nLoop++)
   {{
   sCur=GetLocalString(OBJECT_SELF, "qxn"+IntToString(nLoop));

   nNum=GetLocalInt(OBJECT_SELF, "qxc_"+sCur);

   for (nLoops=1; nLoops<=nNum; nLoops++)
      {{

      sReq=GetLocalString(OBJECT_SELF, "qxi"+IntToString(nLoops)+"_"+sCur);
      if (GetStringLeft(sReq, 8)=="  gold  ")
         {{
         DeleteLocalObject(OBJECT_SELF, "qx__"+IntToString(nLoops));
         nGold+=StringToInt(GetStringRight(sReq, GetStringLength(sReq)-8));
         if (GetGold(oOwner)>=nGold) nCount++;

         }}
      else if (GetItemPossessedBy(oOwner, sReq)!=OBJECT_INVALID)
         {{
         SetLocalObject(OBJECT_SELF, "qx__"+IntToString(nLoops), GetItemPossessedBy(oOwner, sReq));

         nCount++;
         }}
      }}

   if (GetLocalInt(OBJECT_SELF, "qxs_"+sCur)==-10) bOkay=TRUE;
   else if (GetLastSpell()==GetLocalInt(OBJECT_SELF, "qxs_"+sCur)) bOkay=TRUE;
   else bOkay=FALSE;

   if (bOkay && (nCount==nNum)) bOkay=TRUE;
   else bOkay=FALSE;
   if (bOkay==TRUE)
      {{

      if (nGold>0)
{takeGold}
      for (nLoops=1; nLoops<=nNum; nLoops++)
         {{
         oItem=GetLocalObject(OBJECT_SELF, "qx__"+IntToString(nLoops));
         DestroyObject(oItem);
         }}
      CreateItemOnObject(sCur, oOwner);
      int nVis=GetLocalInt(OBJECT_SELF, "qxv_"+sCur);
      if (nVis!=-10) ApplyEffectToObject(DURATION_TYPE_INSTANT, EffectVisualEffect(nVis), oOwner);
      }}

   oItem=OBJECT_INVALID;
   bOkay=FALSE;
   nGold=0;
   nCount=0;
   sCur="";
   sReq="";
   nNum=0;
   }}
)nss";

constexpr char kTakeGoldFromPC[] = "      TakeGoldFromCreature(nGold, oOwner, TRUE);";

// A placeable holds its gold as an item: that is destroyed, and the change is given back.
constexpr char kTakeGoldFromPlaceable[] = R"nss(      {
      nHasGold=GetGold(oOwner);
      DestroyObject(GetItemPossessedBy(oOwner, "NW_IT_GOLD001"));
      DelayCommand(0.2, CreateGold(oOwner, nHasGold-nGold));
      })nss";

std::string_view GetNWSpellName(const TSmithItem& recipe, FireMode mode) {
  return mode == FireMode::SpellCastAt && recipe.Spell ? ForgeSpells()[*recipe.Spell].Constant
                                                       : kNone;
}

std::string_view GetNWVFXName(const TSmithItem& recipe) {
  return recipe.Vfx > 0 ? VisualEffects()[*recipe.Vfx - 1].Constant : kNone;
}

bool HasResRef(const TSmithItem& recipe) { return !recipe.ResRef.empty(); }

void EmitRecipe(Script& script, const TSmithItem& recipe, int number, FireMode mode) {
  const auto setInt = [&](const char* name, const auto& value) {
    AddLine(script, "SetLocalInt(OBJECT_SELF, {}, {});", Quote(name + recipe.ResRef), value);
  };
  const auto setString = [&](std::string_view name, std::string_view value) {
    AddLine(script, "SetLocalString(OBJECT_SELF, {}, {});", Quote(name), Quote(value));
  };

  setString(fmt::format("qxn{}", number), recipe.ResRef);
  setInt("qxc_", recipe.Entries.size());
  for (int place = 0; const std::string& entry : recipe.Entries) {
    setString(fmt::format("qxi{}_{}", ++place, recipe.ResRef), entry);
  }
  setInt("qxs_", GetNWSpellName(recipe, mode));
  setInt("qxv_", GetNWVFXName(recipe));
  AddScriptLine(script, "");
}

void EmitCrafting(Script& script, FireMode mode) {
  const bool forSpeaker = mode == FireMode::Conversation;
  const std::string text =
      fmt::format(kCrafting, fmt::arg("owner", forSpeaker ? "GetPCSpeaker()" : "OBJECT_SELF"),
                  fmt::arg("takeGold", forSpeaker ? kTakeGoldFromPC : kTakeGoldFromPlaceable));
  for (std::string_view rest = text; !rest.empty();) AddScriptLine(script, TakeLine(rest));
}

}  // namespace

void EmitForgeScript(Script& script, const Forge& forge) {
  EmitSkeleton(script, ScriptType::Forge);
  for (const std::string_view line : kForgeHeader) AddScriptLine(script, line);
  AddScriptLine(script, "");
  AddLine(script, "int qxn={};", std::ranges::count_if(forge.SmithItems, HasResRef));
  AddStatement(script, "//qxstype={}", static_cast<int>(forge.SmithFireMode));

  AddLine(script, "void SetItemLocals()");
  AddLine(script, "{");
  for (int number = 0; const TSmithItem& recipe : forge.SmithItems) {
    if (HasResRef(recipe)) EmitRecipe(script, recipe, ++number, forge.SmithFireMode);
  }
  AddLine(script, "}");

  EmitCrafting(script, forge.SmithFireMode);
}

}  // namespace wrenfold
