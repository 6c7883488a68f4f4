#include "actions/cast_spell.h"

#include "engine/emit/cast_spell.h"
#include "engine/game/spells.h"
#include "engine/product.h"
#include "platform/desktop.h"
#include "widgets/controls.h"
#include "widgets/object_choice.h"

namespace wrenfold {

Tcastspell::Tcastspell(Script& script, QWidget* opener)
    : ActionDialog(script, opener, Buttons::OkayCancel) {
  ui_.setupUi(form());
  ui_.spell->addItems(Names(Spells()));
  ui_.npc->setEnabled(!script.UniquePowerScript);
  ui_.tNPC->setEnabled(!script.UniquePowerScript);
  ui_.ttargeted->setEnabled(script.UniquePowerScript);
  ExcludeEachOther({ui_.npc, ui_.otag, ui_.pc});
  ExcludeEachOther({ui_.tNPC, ui_.ttarget, ui_.tPC, ui_.twaypoint, ui_.ttargeted});
  DisableWhileAnyChecked({ui_.fake}, ui_.realOptions);
  connect(ui_.fakeHelpButton, &QPushButton::clicked, this, &Tcastspell::FakeSpellHelpRequested);
  connect(ui_.spellPageButton, &QPushButton::clicked, this, [] { OpenAddress(kSpellPage); });
}

bool Tcastspell::Send() {
  const auto caster = ChosenObject({
      {ui_.npc, ObjectRef::Owner()},
      {ui_.otag, ui_.tag},
      {ui_.pc, ObjectRef::PC()},
  });
  const auto target = ChosenObject({
      {ui_.tNPC, ObjectRef::Owner()},
      {ui_.ttarget, ui_.targettag},
      {ui_.tPC, ObjectRef::PC()},
      {ui_.twaypoint, ui_.waypointtag},
      {ui_.ttargeted, ObjectRef::ItemTarget()},
  });
  if (!caster || !target || ui_.spell->currentIndex() < 0) return RunFault();

  const SpellCast cast = {
      .Caster = *caster,
      .Target = *target,
      .AtLocation = ui_.twaypoint->isChecked(),
      .SpellRow = ui_.spell->currentIndex(),
  };
  if (ui_.fake->isChecked()) {
    EmitCastFakeSpell(script(), cast);
  } else {
    EmitCastSpell(script(), cast,
                  {.Cheat = ui_.cheat->isChecked(),
                   .Instant = ui_.instantspell->isChecked(),
                   .DomainLevel = ui_.domainlevel->value()});
  }
  return true;
}

}  // namespace wrenfold
