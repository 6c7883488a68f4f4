#include "actions/spawn_dialog.h"

#include "widgets/controls.h"

namespace wrenfold {
namespace {

constexpr int kWidthInCharacters = 110;

}  // namespace

SpawnDialog::SpawnDialog(Script& script, QWidget* opener, SpawnType type)
    : ActionDialog(script, opener, Buttons::MoreExitCancel), type_(type) {
  ui_.setupUi(form());
  ui_.uniquecheck->setVisible(script.UniquePowerScript);
  ExcludeEachOther({ui_.waypoint, ui_.nearpc, ui_.uniquecheck});
  connect(ui_.collapseButton, &QPushButton::clicked, ui_.tree, &BlueprintTree::CollapseAll);
}

bool SpawnDialog::Send() {
  const auto place = ChosenPlace();
  const auto vfx = ui_.visual->Chosen();
  if (script().DelaySeconds != 0 && vfx && place == SpawnPlace::NextToPC) {
    return RunFault("When delaying a spawn and using a vfx, it isn't safe to spawn near the PC");
  }
  if (ui_.resref->text().isEmpty() || !place) {
    return RunFault("Insufficient data provided. Fill in all required info, please");
  }
  EmitCreateObject(script(), {type_, Typed(ui_.resref), *place, Typed(ui_.tag)});
  EmitSpawnAction();
  if (vfx) EmitSpawnVisualEffect(script(), *vfx);
  return true;
}

int SpawnDialog::LeastWidth() const {
  return kWidthInCharacters * fontMetrics().averageCharWidth();
}

std::optional<SpawnPlace> SpawnDialog::ChosenPlace() const {
  if (ui_.waypoint->isChecked() && !ui_.tag->text().isEmpty()) return SpawnPlace::Waypoint;
  if (ui_.nearpc->isChecked()) return SpawnPlace::NextToPC;
  if (ui_.uniquecheck->isChecked()) return SpawnPlace::TargetedLocation;
  return std::nullopt;
}

}  // namespace wrenfold
