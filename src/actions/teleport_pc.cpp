#include "actions/teleport_pc.h"

#include "widgets/controls.h"

namespace wrenfold {
namespace {

constexpr int kYes = 0;
constexpr int kNo = 1;

}  // namespace

Tteleport::Tteleport(Script& script, QWidget* opener)
    : ActionDialog(script, opener, Buttons::OkayCancel) {
  ui_.setupUi(form());
  DisableWhileAnyChecked({ui_.toStored}, ui_.target);
  connect(ui_.party, &QCheckBox::toggled, this, [this](bool checked) {
    if (checked) ui_.unsummon->setCurrentIndex(kNo);
  });
  connect(ui_.unsummon, &RadioGroup::currentIndexChanged, this, [this](int index) {
    if (index == kYes) ui_.party->setChecked(false);
  });
}

bool Tteleport::Send() {
  std::optional<std::string> waypoint;
  if (!ui_.toStored->isChecked()) waypoint = Typed(ui_.target);
  if (waypoint && waypoint->empty()) return RunFault("Insufficient data provided.");

  BindPC(/*toItemUser=*/true);
  EmitTeleport(
      script(),
      {.Waypoint = waypoint, .StoreFirst = ui_.storeFirst->isChecked(), .Style = ChosenStyle()});
  return true;
}

TeleportStyle Tteleport::ChosenStyle() const {
  if (ui_.party->isChecked()) return TeleportStyle::WholeParty;
  return ui_.unsummon->currentIndex() == kYes ? TeleportStyle::Unsummon : TeleportStyle::Plain;
}

}  // namespace wrenfold
