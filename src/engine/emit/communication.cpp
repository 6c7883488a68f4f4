#include "engine/emit/communication.h"

#include "engine/lines.h"

namespace wrenfold {

void EmitSpeak(Script& script, std::string_view text, SpeakMode mode, const ObjectRef& speaker) {
  RequirePC(script);
  const std::string line = Quote(text);
  if (mode == SpeakMode::ChatMessage) {
    AddAction(script, "SendMessageToPC(oPC, {});", line);
  } else if (mode == SpeakMode::FloatingText) {
    AddAction(script, "FloatingTextStringOnCreature({}, oPC);", line);
  } else if (speaker.Means(ObjectRef::Owner())) {
    AddAction(script, "ActionSpeakString({});", line);
  } else {
    AddAction(script, "AssignCommand({}, ActionSpeakString({}));", speaker.Expression(), line);
  }
}

}  // namespace wrenfold
