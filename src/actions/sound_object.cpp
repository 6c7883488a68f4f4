#include "actions/sound_object.h"

#include "engine/emit/sound.h"
#include "widgets/controls.h"

namespace wrenfold {

Tsoundobject::Tsoundobject(Script& script, QWidget* opener)
    : ActionDialog(script, opener, Buttons::OkayCancel) {
  ui_.setupUi(form());
  ExcludeEachOther({ui_.play, ui_.stop});
  EnableWhileChecked(ui_.setVolume, {ui_.volume});
}

bool Tsoundobject::Send() {
  const std::string tag = Typed(ui_.tag);
  const SoundObjectActions object = {
      .MoveToPC = ui_.moveToPC->isChecked(),
      .Play = ui_.play->isChecked(),
      .Stop = ui_.stop->isChecked(),
      .Volume = NumberIfChecked(ui_.setVolume, ui_.volume),
  };
  const AreaSoundActions ambient = {
      .DayTrack = NumberIfChecked(ui_.ambientDay, ui_.ambientDayTrack),
      .NightTrack = NumberIfChecked(ui_.ambientNight, ui_.ambientNightTrack),
      .Play = ui_.ambientPlay->isChecked(),
      .Stop = ui_.ambientStop->isChecked(),
  };
  const AreaSoundActions music = {
      .DayTrack = NumberIfChecked(ui_.musicDay, ui_.musicDayTrack),
      .NightTrack = NumberIfChecked(ui_.musicNight, ui_.musicNightTrack),
      .Play = ui_.musicPlay->isChecked(),
      .Stop = ui_.musicStop->isChecked(),
  };
  if (object.IsNothing() && ambient.IsNothing() && music.IsNothing()) return RunFault();
  // A sound object needs both: its tag, and something to do.
  if (tag.empty() != object.IsNothing()) return RunFault();

  if (!tag.empty()) EmitSoundObject(script(), tag, object);
  EmitAmbientSound(script(), ambient, music);
  return true;
}

}  // namespace wrenfold
