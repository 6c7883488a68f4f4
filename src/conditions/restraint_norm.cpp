#include "conditions/restraint_norm.h"

#include "engine/emit/guards.h"

namespace wrenfold {
namespace {

/// The rows of the second list.
enum Restriction { kOncePerPC, kOnceInGame, kOther };

}  // namespace

Trestraint::Trestraint(Script& script, QWidget* opener) : Dialog(opener), script_(script) {
  ui_.setupUi(form());
  ui_.restriction->hide();
  AddButton("Cancel", [this] { reject(); });
  connect(ui_.restricted, &QComboBox::activated, this, [this](int row) { Answer(row == 0); });
  connect(ui_.restriction, &QComboBox::activated, this, &Trestraint::Restrict);
}

bool Trestraint::WantsOtherRestrictions() const {
  return ui_.restriction->currentIndex() == kOther;
}

void Trestraint::Answer(bool restricted) {
  if (!restricted) return accept();
  ui_.restriction->show();
  ui_.restriction->setFocus();
  ui_.restricted->setEnabled(false);
}

void Trestraint::Restrict() {
  const int row = ui_.restriction->currentIndex();
  if (row == kOncePerPC) EmitDoOnceGuard(script_, ObjectRef::PC());
  if (row == kOnceInGame) EmitDoOnceGuard(script_, ObjectRef::Owner());
  accept();
}

}  // namespace wrenfold
