#include "actions/effect.h"

#include "engine/game/character.h"
#include "widgets/controls.h"
#include "widgets/object_choice.h"
#include "widgets/prompts.h"

namespace wrenfold {
namespace {

constexpr char kAboutPermanentEffects[] =
    "Many permanent effects on PCs will be removed when they rest. I have heard reports that "
    "changing DURATION_TYPE_PERMANENT to DURATION_TYPE_INSTANT can actually cause some effects to "
    "become truly permanent. If you want, you can try it (create a permanent effect, then change "
    "the DURATION_TYPE_*). I do not, however, guarantee that it will work.";

}  // namespace

Tapplyeffect::Tapplyeffect(Script& script, QWidget* opener)
    : ActionDialog(script, opener, Buttons::MoreExitCancel) {
  ui_.setupUi(form());
  ui_.effectlist->addItems(Names(Effects()));
  ui_.ability->addItems(Names(Abilities()));
  ui_.polylist->addItems(Names(Polymorphs()));
  ui_.owner->setEnabled(!script.UniquePowerScript);
  ui_.unique->setEnabled(script.UniquePowerScript);
  ExcludeEachOther({ui_.pc, ui_.tagged, ui_.owner, ui_.unique});
  ExcludeEachOther({ui_.temporary, ui_.permanent});

  connect(ui_.effectlist, &QComboBox::currentIndexChanged, this, [this](int row) {
    ui_.panels->setCurrentWidget(row < 0 ? ui_.emptypanel : PanelFor(Effects()[row].Input));
    ui_.effectlist->setEnabled(row < 0);
  });
  connect(ui_.permanentHelpButton, &QToolButton::clicked, this,
          [this] { Tell(this, "Permanent effects", kAboutPermanentEffects); });
}

bool Tapplyeffect::Send() {
  const auto target = ChosenObject({
      {ui_.owner, ObjectRef::Owner()},
      {ui_.unique, ObjectRef::ItemTarget()},
      {ui_.pc, ObjectRef::PC()},
      {ui_.tagged, ui_.tag},
  });
  if (!target) return RunFault();

  // "Okay - exit!" on the empty form that "Okay - and more!" leaves just closes the window.
  const int row = ui_.effectlist->currentIndex();
  if (row < 0) return true;

  const auto effect = WithArguments(Effects()[row]);
  if (!effect || !AnyChecked({ui_.temporary, ui_.permanent})) return RunFault();

  BindPC(/*toItemUser=*/true);
  EmitApplyEffect(script(), *target, *effect, NumberIfChecked(ui_.temporary, ui_.seconds));
  return true;
}

QWidget* Tapplyeffect::PanelFor(EffectInput input) const {
  switch (input) {
    case EffectInput::Percent:
      return ui_.percentpanel;
    case EffectInput::Number:
      return ui_.numberpanel;
    case EffectInput::Ability:
      return ui_.abilitypanel;
    case EffectInput::Polymorph:
      return ui_.polymorphpanel;
    case EffectInput::None:
      break;
  }
  return ui_.nonepanel;
}

std::optional<Effect> Tapplyeffect::WithArguments(const EffectKind& kind) const {
  Effect effect = {.Function = kind.Function};
  switch (kind.Input) {
    case EffectInput::Percent:
      effect.Amount = ui_.percentvalue->value();
      break;
    case EffectInput::Number:
      effect.Amount = ui_.numbervalue->value();
      break;
    case EffectInput::Ability:
      effect.Constant = GetAbilityName();
      if (!effect.Constant) return std::nullopt;
      effect.Amount = ui_.abilityvalue->value();
      break;
    case EffectInput::Polymorph:
      effect.Constant = Polymorphs()[ui_.polylist->currentIndex()];
      break;
    case EffectInput::None:
      break;
  }
  return effect;
}

std::optional<std::string_view> Tapplyeffect::GetAbilityName() const {
  if (ui_.ability->currentIndex() < 0) return std::nullopt;
  return Abilities()[ui_.ability->currentIndex()].Constant;
}

}  // namespace wrenfold
