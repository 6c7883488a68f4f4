#include "engine/emit/communication.h"

#include "engine/lines.h"

namespace wrenfold {
namespace {

/// Whoever types OBJECT_SELF in place of a tag means the owner too.
bool IsOwner(const ObjectRef& speaker) {
  const ObjectRef owner = ObjectRef::Owner();
  return speaker == owner || speaker == ObjectRef::Tagged(owner.Expression());
}

}  // namespace

void EmitSpeak(Script& script, std::string_view text, SpeakMode mode, const ObjectRef& speaker) {
  RequirePC(script);
  const std::string line = Quote(text);
  if (mode == SpeakMode::ChatMessage) {
    AddAction(script, "SendMessageToPC(oPC, {});", line);
  } else if (mode == SpeakMode::FloatingText) {
    AddAction(script, "FloatingTextStringOnCreature({}, oPC);", line);
  } else if (IsOwner(speaker)) {
    AddAction(script, "ActionSpeakString({});", line);
  } else {
    AddAction(script, "AssignCommand({}, ActionSpeakString({}));", speaker.Expression(), line);
  }
}

}  // namespace wrenfold
