#include "engine/emit/misc.h"

#include "engine/lines.h"

namespace wrenfold {
namespace {

constexpr GameConstant kWeathers[] = {
    {"Clear", "WEATHER_CLEAR"},
    {"Rain", "WEATHER_RAIN"},
    {"Snow", "WEATHER_SNOW"},
    {"Area default", "WEATHER_USE_AREA_SETTINGS"},
};

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c += 'A' - 'a';
  }
  return upper;
}

void EmitTurn(Script& script, std::string_view who, std::string_view toward) {
  AddAction(script, "AssignCommand({}, SetFacingPoint(GetPosition({})));", who, toward);
}

}  // namespace

ConstantTable Weathers() { return kWeathers; }

std::optional<std::string> WeatherConstant(std::string_view text) {
  const std::string name = UpperCase(text);
  for (const GameConstant& weather : kWeathers) {
    if (UpperCase(weather.Name) == name) return std::string(weather.Constant);
  }
  if (!IsName(name)) return std::nullopt;
  return "WEATHER_" + name;
}

bool Facing::IsComplete() const {
  if (PCTurns) return Target.has_value();
  return TurningNPC && (Target || NPCFacesPC);
}

void EmitRevealMap(Script& script) {
  EmitPCIsItemActivator(script);
  AddAction(script, "ExploreAreaForPlayer(GetArea(oPC), oPC);");
}

void EmitWeather(Script& script, std::string_view weatherConstant) {
  EmitPCIsItemActivator(script);
  AddAction(script, "SetWeather(GetArea(oPC), {});", weatherConstant);
}

void EmitFacing(Script& script, const Facing& facing) {
  EmitPCIsItemActivator(script);
  if (facing.Target) AssignTarget(script, *facing.Target);
  if (facing.TurningNPC) {
    EmitTurn(script, facing.TurningNPC->Expression(), facing.NPCFacesPC ? "oPC" : "oTarget");
  }
  if (facing.PCTurns) EmitTurn(script, "oPC", "oTarget");
}

}  // namespace wrenfold
