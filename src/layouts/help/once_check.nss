int StartingConditional()
{
object oPC = GetPCSpeaker();
string sMarker = GetTag(OBJECT_SELF);

return GetLocalInt(oPC, sMarker) == 0;
}
