#pragma once

#include <string_view>

#include "engine/objects.h"
#include "engine/script.h"

namespace wrenfold {

enum class SpeakMode { ChatMessage, FloatingText, Spoken };

/// `speaker` counts only for a text that is spoken; the others go to the PC.
void EmitSpeak(Script& script, std::string_view text, SpeakMode mode, const ObjectRef& speaker);

}  // namespace wrenfold
