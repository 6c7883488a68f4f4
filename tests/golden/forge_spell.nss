/*BLACKSMITH SCRIPT
Created by
Quorlen's ZUR Ividur Odaravado, v. 1.5
for download info please visit
https://wrenfold.example
*/

int qxn=2;
//qxstype=0

void SetItemLocals()
{
SetLocalString(OBJECT_SELF, "qxn1", "sword01");
SetLocalInt(OBJECT_SELF, "qxc_sword01", 2);
SetLocalString(OBJECT_SELF, "qxi1_sword01", "ingot");
SetLocalString(OBJECT_SELF, "qxi2_sword01", "  gold  50");
SetLocalInt(OBJECT_SELF, "qxs_sword01", SPELL_AID);
SetLocalInt(OBJECT_SELF, "qxv_sword01", VFX_FNF_FIREBALL);

SetLocalString(OBJECT_SELF, "qxn2", "ring");
SetLocalInt(OBJECT_SELF, "qxc_ring", 1);
SetLocalString(OBJECT_SELF, "qxi1_ring", "gem");
SetLocalInt(OBJECT_SELF, "qxs_ring", -10);
SetLocalInt(OBJECT_SELF, "qxv_ring", VFX_FNF_FIREBALL);

}

void CreateGold(object oTarget, int nAmount)
{
CreateItemOnObject("nw_it_gold001", oTarget, nAmount);
}

void main()
{
object oOwner=OBJECT_SELF;

if (!GetLocalInt(OBJECT_SELF, "qxvar_set"))
{
SetItemLocals();
SetLocalInt(OBJECT_SELF, "qxvar_set", TRUE);
}

if (qxn==0) return;

object oItem;
int bOkay, nGold, nCount, nNum, nLoop, nLoops, nHasGold, nVis;
string sCur, sReq;

for (nLoop=1; nLoop<=qxn; nLoop++)
   {
   sCur=GetLocalString(OBJECT_SELF, "qxn"+IntToString(nLoop));

   nNum=GetLocalInt(OBJECT_SELF, "qxc_"+sCur);

   for (nLoops=1; nLoops<=nNum; nLoops++)
      {

      sReq=GetLocalString(OBJECT_SELF, "qxi"+IntToString(nLoops)+"_"+sCur);
      if (GetStringLeft(sReq, 8)=="  gold  ")
         {
         DeleteLocalObject(OBJECT_SELF, "qx__"+IntToString(nLoops));
         nGold+=StringToInt(GetStringRight(sReq, GetStringLength(sReq)-8));
         if (GetGold(oOwner)>=nGold) nCount++;

         }
      else if (GetItemPossessedBy(oOwner, sReq)!=OBJECT_INVALID)
         {
         SetLocalObject(OBJECT_SELF, "qx__"+IntToString(nLoops), GetItemPossessedBy(oOwner, sReq));

         nCount++;
         }
      }

   if (GetLocalInt(OBJECT_SELF, "qxs_"+sCur)==-10) bOkay=TRUE;
   else if (GetLastSpell()==GetLocalInt(OBJECT_SELF, "qxs_"+sCur)) bOkay=TRUE;
   else bOkay=FALSE;

   if (bOkay && (nCount==nNum)) bOkay=TRUE;
   else bOkay=FALSE;
   if (bOkay==TRUE)
      {

      if (nGold>0)
      {
      nHasGold=GetGold(oOwner);
      DestroyObject(GetItemPossessedBy(oOwner, "NW_IT_GOLD001"));
      DelayCommand(0.2, CreateGold(oOwner, nHasGold-nGold));
      }
      for (nLoops=1; nLoops<=nNum; nLoops++)
         {
         oItem=GetLocalObject(OBJECT_SELF, "qx__"+IntToString(nLoops));
         DestroyObject(oItem);
         }
      CreateItemOnObject(sCur, oOwner);
      int nVis=GetLocalInt(OBJECT_SELF, "qxv_"+sCur);
      if (nVis!=-10) ApplyEffectToObject(DURATION_TYPE_INSTANT, EffectVisualEffect(nVis), oOwner);
      }

   oItem=OBJECT_INVALID;
   bOkay=FALSE;
   nGold=0;
   nCount=0;
   sCur="";
   sReq="";
   nNum=0;
   }
}
