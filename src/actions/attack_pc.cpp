#include "actions/attack_pc.h"

#include "engine/emit/social.h"
#include "widgets/controls.h"
#include "widgets/object_choice.h"

namespace wrenfold {
namespace {

constexpr int kOtherCreaturesRow = 1;
constexpr int kWorstAdjustment = -100;

}  // namespace

Tattack::Tattack(Script& script, QWidget* opener)
    : ActionDialog(script, opener, Buttons::MoreExitCancel) {
  ui_.setupUi(form());
  ui_.uniquelabel->setVisible(script.UniquePowerScript);
  ui_.owner->setVisible(!script.UniquePowerScript && !script.FromConversation);
  DisableWhileAnyChecked({ui_.owner}, ui_.attacker);
  KeepOnClear(ui_.adjustReputation);
  OfferAttackers();

  connect(ui_.chooser, &QComboBox::activated, this, [this](int row) {
    if (row != kOtherCreaturesRow) return;
    ui_.tagattack->show();
    ui_.attacker->setFocus();
    ui_.chooser->setEnabled(false);
  });
}

bool Tattack::Send() {
  EmitPCIsActivatedTarget(script());
  const auto attacker = ChosenAttacker();
  if (!attacker) return RunFault("You have not specified the attacker!");
  if (ui_.adjustReputation->currentIndex() == 0) {
    EmitAdjustReputation(script(), *attacker, kWorstAdjustment);
  }
  EmitAttackPC(script(), *attacker);
  if (attacker == ObjectRef::Owner()) script().SpeakerAttacks = true;
  return true;
}

void Tattack::ClearForm() {
  ActionDialog::ClearForm();
  OfferAttackers();
}

void Tattack::OfferAttackers() {
  const bool offersSpeaker = script().FromConversation && !script().SpeakerAttacks;
  ui_.chooser->setEnabled(true);
  ui_.chooser->setVisible(offersSpeaker);
  ui_.tagattack->setVisible(!offersSpeaker);
}

std::optional<ObjectRef> Tattack::ChosenAttacker() const {
  if (ui_.tagattack->isHidden()) return ObjectRef::Owner();
  return ChosenObject({{ui_.owner, ObjectRef::Owner()}, {nullptr, ui_.attacker}});
}

}  // namespace wrenfold
