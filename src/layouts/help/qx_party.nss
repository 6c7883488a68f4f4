// Party variables, from Quorlen's ZUR Ividur Odaravado

void SetPartyInt(object oPC, string sName, int n)
{
object oMember = GetFirstFactionMember(oPC, TRUE);
while (GetIsObjectValid(oMember))
   {
   SetLocalInt(oMember, sName, n);
   oMember = GetNextFactionMember(oPC, TRUE);
   }
}

int GetPartyInt(object oPC, string sName)
{
int nLargest = 0;
object oMember = GetFirstFactionMember(oPC, TRUE);
while (GetIsObjectValid(oMember))
   {
   int n = GetLocalInt(oMember, sName);
   if (n > nLargest) nLargest = n;
   oMember = GetNextFactionMember(oPC, TRUE);
   }
return nLargest;
}

void SetPartyFloat(object oPC, string sName, float f)
{
object oMember = GetFirstFactionMember(oPC, TRUE);
while (GetIsObjectValid(oMember))
   {
   SetLocalFloat(oMember, sName, f);
   oMember = GetNextFactionMember(oPC, TRUE);
   }
}

float GetPartyFloat(object oPC, string sName)
{
float fLargest = 0.0;
object oMember = GetFirstFactionMember(oPC, TRUE);
while (GetIsObjectValid(oMember))
   {
   float f = GetLocalFloat(oMember, sName);
   if (f > fLargest) fLargest = f;
   oMember = GetNextFactionMember(oPC, TRUE);
   }
return fLargest;
}

void SetPartyString(object oPC, string sName, string s)
{
object oMember = GetFirstFactionMember(oPC, TRUE);
while (GetIsObjectValid(oMember))
   {
   SetLocalString(oMember, sName, s);
   oMember = GetNextFactionMember(oPC, TRUE);
   }
}

string GetPartyString(object oPC, string sName)
{
object oMember = GetFirstFactionMember(oPC, TRUE);
while (GetIsObjectValid(oMember))
   {
   string s = GetLocalString(oMember, sName);
   if (s != "") return s;
   oMember = GetNextFactionMember(oPC, TRUE);
   }
return "";
}

void SetPartyObject(object oPC, string sName, object o)
{
object oMember = GetFirstFactionMember(oPC, TRUE);
while (GetIsObjectValid(oMember))
   {
   SetLocalObject(oMember, sName, o);
   oMember = GetNextFactionMember(oPC, TRUE);
   }
}

object GetPartyObject(object oPC, string sName)
{
object oMember = GetFirstFactionMember(oPC, TRUE);
while (GetIsObjectValid(oMember))
   {
   object o = GetLocalObject(oMember, sName);
   if (o != OBJECT_INVALID) return o;
   oMember = GetNextFactionMember(oPC, TRUE);
   }
return OBJECT_INVALID;
}

void SetPartyLocation(object oPC, string sName, location l)
{
object oMember = GetFirstFactionMember(oPC, TRUE);
while (GetIsObjectValid(oMember))
   {
   SetLocalLocation(oMember, sName, l);
   oMember = GetNextFactionMember(oPC, TRUE);
   }
}

location GetPartyLocation(object oPC, string sName)
{
location l;
object oMember = GetFirstFactionMember(oPC, TRUE);
while (GetIsObjectValid(oMember))
   {
   l = GetLocalLocation(oMember, sName);
   if (GetIsObjectValid(GetAreaFromLocation(l))) return l;
   oMember = GetNextFactionMember(oPC, TRUE);
   }
return l;
}
