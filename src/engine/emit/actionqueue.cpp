#include "engine/emit/actionqueue.h"

#include <utility>

#include "engine/declarations.h"
#include "engine/game/animations.h"
#include "engine/lines.h"

namespace wrenfold {
namespace {

using enum QueueInput;

constexpr QueueAction kQueueActions[] = {
    {"Attack someone (simple weapon attack)", "ActionAttack({})", TagOrPC},
    {"Clear All Actions (good to call first!)", "ClearAllActions()", None},
    {"Close door", "ActionCloseDoor({})", Tag},
    {"Equip most damaging melee weapon", "ActionEquipMostDamagingMelee()", None},
    {"Equip most damaging ranged weapon", "ActionEquipMostDamagingRanged()", None},
    {"Equip most effective armor", "ActionEquipMostEffectiveArmor()", None},
    {"Follow someone", "ActionForceFollowObject({})", TagOrPC},
    {"Give item to PC", "ActionGiveItem(GetItemPossessedBy(OBJECT_SELF, {}), oPC)", Item},
    {"Jump to an object", "ActionJumpToObject({})", Tag},
    {"Lock something", "ActionLockObject({})", Tag},
    {"Move (walk) to an object", "ActionMoveToObject({})", TagOrPC},
    {"Move away from object", "ActionMoveAwayFromObject({})", TagOrPC},
    {"Open door", "ActionOpenDoor({})", Tag},
    {"Pick up item", "ActionPickUpItem(GetObjectByTag({}))", Item},
    {"Play animation", "ActionPlayAnimation({})", Animation},
    {"Put down item", "ActionPutDownItem(GetObjectByTag({}))", Item},
    {"Sit down on object", "ActionSit({})", Tag},
    {"Speak a line", "ActionSpeakString({})", Line},
    {"Take item from PC", "ActionTakeItem(GetItemPossessedBy(oPC, {}), oPC)", Item},
    {"Unequip item", "ActionUnequipItem(GetObjectByTag({}))", Item},
    {"Unlock something", "ActionUnlockObject({})", Tag},
    {"Wait a specified amount of time", "ActionWait({})", Duration},
};

ObjectRef Meant(const ObjectRef& subject) {
  for (const ObjectRef& named : {ObjectRef::Owner(), ObjectRef::PC(), ObjectRef::ItemTarget()}) {
    if (subject.Means(named)) return named;
  }
  return subject;
}

/// Turns an argument into script text, and writes the lines that must stand before it.
struct ArgumentWriter {
  Script& Into;
  bool SubjectInTarget;

  std::string operator()(std::monostate) const { return ""; }
  std::string operator()(const std::string& text) const { return Quote(text); }
  std::string operator()(int seconds) const { return fmt::format("{}.0f", seconds); }

  std::string operator()(const PlayedAnimation& played) const {
    const GameConstant& animation = Animations()[played.Row];
    if (!Loops(animation)) return std::string(animation.Constant);
    return fmt::format("{}, 1.0f, {}.0f", animation.Constant, played.Seconds);
  }

  std::string operator()(const ObjectRef& object) const {
    if (object != ObjectRef::Owner()) return object.Expression();
    // Inside `AssignCommand`, OBJECT_SELF is the subject, so the owner is stored beforehand.
    if (!SubjectInTarget) {
      AssignTarget(Into, object);
      return "oTarget";
    }
    DeclareOwner(Into);
    AddStatement(Into, "oOwner = OBJECT_SELF;");
    return "oOwner";
  }
};

}  // namespace

std::span<const QueueAction> QueueActions() { return kQueueActions; }

void EmitAssignCommand(Script& script, ActionQueue& queue, const QueueAction& action,
                       const QueueArgument& argument) {
  const ObjectRef subject = Meant(queue.Subject);
  const bool inTarget = subject != ObjectRef::Owner() && subject != ObjectRef::PC();

  EmitPCIsItemActivator(script);
  const std::string call = fmt::format(fmt::runtime(action.Call),
                                       std::visit(ArgumentWriter{script, inTarget}, argument));
  if (std::exchange(queue.QueueFirstAction, false) && inTarget) AssignTarget(script, subject);

  if (subject == ObjectRef::Owner()) {
    AddStatement(script, "{};", call);
  } else {
    AddStatement(script, "AssignCommand({}, {});", inTarget ? "oTarget" : "oPC", call);
  }
}

}  // namespace wrenfold
