#include "actions/damage_pc.h"

#include "engine/emit/damage.h"
#include "engine/game/effects.h"
#include "widgets/controls.h"
#include "widgets/object_choice.h"

namespace wrenfold {

Tdamagepc::Tdamagepc(Script& script, QWidget* opener)
    : ActionDialog(script, opener, Buttons::OkayCancel) {
  ui_.setupUi(form());
  ui_.damageType->setItems(Names(DamageTypes()));
  ui_.pc->setVisible(!script.UniquePowerScript);
  ui_.owner->setVisible(!script.UniquePowerScript);
  ui_.pcuser->setVisible(script.UniquePowerScript);
  ui_.pctarget->setVisible(script.UniquePowerScript);
}

bool Tdamagepc::Send() {
  const auto victims = ChosenObjects({
      {ui_.pc, ObjectRef::PC()},
      {ui_.tagged, ui_.tag},
      {ui_.pcuser, ObjectRef::ItemUser()},
      {ui_.pctarget, ObjectRef::ItemTarget()},
      {ui_.owner, ObjectRef::Owner()},
  });
  if (victims.empty()) return RunFault("You must provide at least one object to be damaged!");

  const Damage damage = {
      .Amount = ui_.amount->value(),
      .Type = DamageTypes()[ui_.damageType->currentIndex()].Constant,
      .Power = ui_.damagePower->Chosen<DamagePower>(),
      .Vfx = ui_.visual->Chosen(),
  };
  for (const ObjectRef& victim : victims) EmitDamage(script(), victim, damage);
  return true;
}

}  // namespace wrenfold
