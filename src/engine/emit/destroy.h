#pragma once

#include <optional>
#include <string_view>

#include "engine/objects.h"
#include "engine/script.h"

namespace wrenfold {

/// With a visual effect, the object stays three seconds longer, while the effect plays.
void EmitDestroyObject(Script& script, const ObjectRef& object,
                       std::optional<std::string_view> vfx);

}  // namespace wrenfold
