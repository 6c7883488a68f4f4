#include "actions/misc.h"

#include "widgets/controls.h"
#include "widgets/object_choice.h"

namespace wrenfold {

Tmisc::Tmisc(Script& script, QWidget* opener) : ScriptDialog(script, opener, Buttons::OkayCancel) {
  ui_.setupUi(form());
  ui_.weather->addItems(Names(Weathers()));
  EnableWhileChecked(ui_.face, {ui_.pcTurns, ui_.npcTurns, ui_.npcTag, ui_.npcFacesPC});
  connect(ui_.npcTurns, &QCheckBox::toggled, ui_.npcFacesPC, &QWidget::setEnabled);
}

bool Tmisc::Send() {
  const bool changesWeather = ui_.weatherbox->isChecked();
  const bool turns = ui_.face->isChecked();
  const auto weather = WeatherConstant(ui_.weather->currentText().toStdString());
  const auto facing = ChosenFacing();
  if ((changesWeather && !weather) || (turns && !facing)) {
    return RunFault("Insufficient information provided!!!");
  }

  if (ui_.map->isChecked()) EmitRevealMap(script());
  if (changesWeather) EmitWeather(script(), *weather);
  if (turns) EmitFacing(script(), *facing);
  return true;
}

std::optional<Facing> Tmisc::ChosenFacing() const {
  const Facing facing = {
      .Target = ChosenObject({{nullptr, ui_.faceTag}}),
      .PCTurns = ui_.pcTurns->isChecked(),
      .TurningNPC = ChosenObject({{ui_.npcTurns, ui_.npcTag}}),
      .NPCFacesPC = ui_.npcFacesPC->isChecked(),
  };
  const bool lacksNPCTag = ui_.npcTurns->isChecked() && !facing.TurningNPC;
  if (lacksNPCTag || !facing.IsComplete()) return std::nullopt;
  return facing;
}

}  // namespace wrenfold
