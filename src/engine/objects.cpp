#include "engine/objects.h"

#include "engine/declarations.h"
#include "engine/lines.h"

namespace wrenfold {
namespace {

void BindPC(Script& script, PCBinding binding, const ObjectRef& object) {
  if (!script.UniquePowerScript || script.Binding == binding) return;
  script.Binding = binding;
  for (Block& block : script.Blocks) block.BindingChanged = true;
  AddStatement(script, "oPC = {};", object.Expression());
}

}  // namespace

void EmitPCIsItemActivator(Script& script) {
  BindPC(script, PCBinding::User, ObjectRef::ItemUser());
}

void EmitPCIsActivatedTarget(Script& script) {
  BindPC(script, PCBinding::Target, ObjectRef::ItemTarget());
}

void RequirePC(Script& script) {
  if (script.Binding == PCBinding::Unknown) EmitPCIsItemActivator(script);
}

std::string Use(Script& script, const ObjectRef& object) {
  if (object == ObjectRef::PC()) RequirePC(script);
  return object.Expression();
}

void AssignTarget(Script& script, const ObjectRef& object) {
  const std::string expression = Use(script, object);
  DeclareTarget(script);
  AddStatement(script, "oTarget = {};", expression);
}

}  // namespace wrenfold
