ActionAttack(GetObjectByTag("x"));

ClearAllActions();

ActionCloseDoor(GetObjectByTag("x"));

ActionEquipMostDamagingMelee();

ActionEquipMostDamagingRanged();

ActionEquipMostEffectiveArmor();

ActionForceFollowObject(GetObjectByTag("x"));

ActionGiveItem(GetItemPossessedBy(OBJECT_SELF, "x"), oPC);

ActionJumpToObject(GetObjectByTag("x"));

ActionLockObject(GetObjectByTag("x"));

ActionMoveToObject(GetObjectByTag("x"));

ActionMoveAwayFromObject(GetObjectByTag("x"));

ActionOpenDoor(GetObjectByTag("x"));

ActionPickUpItem(GetObjectByTag("x"));

ActionPlayAnimation(ANIMATION_LOOPING_LISTEN, 1.0f, 10.0f);

ActionPutDownItem(GetObjectByTag("x"));

ActionSit(GetObjectByTag("x"));

ActionSpeakString("x");

ActionTakeItem(GetItemPossessedBy(oPC, "x"), oPC);

ActionUnequipItem(GetObjectByTag("x"));

ActionUnlockObject(GetObjectByTag("x"));

ActionWait(10.0f);
