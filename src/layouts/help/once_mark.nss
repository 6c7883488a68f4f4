void main()
{
object oPC = GetPCSpeaker();
string sMarker = GetTag(OBJECT_SELF);

SetLocalInt(oPC, sMarker, 1);
}
