#include "engine/emit/sound.h"

#include "engine/lines.h"
#include "engine/objects.h"

namespace wrenfold {
namespace {

/// The game's functions for ambient sound and for music differ only in their `prefix`.
void EmitAreaSound(Script& script, std::string_view prefix, const AreaSoundActions& actions) {
  if (actions.DayTrack) {
    AddAction(script, "{}ChangeDay(GetArea(oPC), {});", prefix, *actions.DayTrack);
  }
  if (actions.NightTrack) {
    AddAction(script, "{}ChangeNight(GetArea(oPC), {});", prefix, *actions.NightTrack);
  }
  if (actions.Play) AddAction(script, "{}Play(GetArea(oPC));", prefix);
  if (actions.Stop) AddAction(script, "{}Stop(GetArea(oPC));", prefix);
}

}  // namespace

void EmitSoundObject(Script& script, std::string_view tag, const SoundObjectActions& actions) {
  EmitPCIsItemActivator(script);
  AssignTarget(script, ObjectRef::Tagged(tag));
  if (actions.MoveToPC) AddAction(script, "SoundObjectSetPosition(oTarget, GetPosition(oPC));");
  if (actions.Play) AddAction(script, "SoundObjectPlay(oTarget);");
  if (actions.Stop) AddAction(script, "SoundObjectStop(oTarget);");
  if (actions.Volume) AddAction(script, "SoundObjectSetVolume(oTarget, {});", *actions.Volume);
}

void EmitAmbientSound(Script& script, const AreaSoundActions& ambient,
                      const AreaSoundActions& music) {
  EmitPCIsItemActivator(script);
  EmitAreaSound(script, "AmbientSound", ambient);
  EmitAreaSound(script, "MusicBackground", music);
}

}  // namespace wrenfold
