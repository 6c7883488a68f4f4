#pragma once

#include <optional>
#include <string_view>

#include "engine/script.h"

namespace wrenfold {

/// What is done to a sound object.
struct SoundObjectActions {
  bool MoveToPC = false;
  bool Play = false;
  bool Stop = false;
  std::optional<int> Volume;

  bool IsNothing() const { return !MoveToPC && !Play && !Stop && !Volume; }
};

/// What is done to the ambient sound, or to the background music, of the PC's area.
struct AreaSoundActions {
  std::optional<int> DayTrack;
  std::optional<int> NightTrack;
  bool Play = false;
  bool Stop = false;

  bool IsNothing() const { return !DayTrack && !NightTrack && !Play && !Stop; }
};

void EmitSoundObject(Script& script, std::string_view tag, const SoundObjectActions& actions);

void EmitAmbientSound(Script& script, const AreaSoundActions& ambient,
                      const AreaSoundActions& music);

}  // namespace wrenfold
