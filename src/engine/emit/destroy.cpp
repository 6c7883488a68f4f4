#include "engine/emit/destroy.h"

#include "engine/emit/visual_effect.h"
#include "engine/lines.h"

namespace wrenfold {

void EmitDestroyObject(Script& script, const ObjectRef& object,
                       std::optional<std::string_view> vfx) {
  if (vfx) EmitApplyVisualEffect(script, object, *vfx);
  AssignTarget(script, object);
  AddAction(script, "DestroyObject(oTarget, {});", vfx ? "3.0" : "0.0");
}

}  // namespace wrenfold
