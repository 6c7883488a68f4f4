#pragma once

#include <optional>

// What the program remembers between runs, for each user. Nothing is cached.
namespace wrenfold::settings {

template <typename Value>
struct Setting {
  const char* Name;
  Value Default;
};

inline constexpr Setting<bool> kUseSystemTray{"UseSystemTray", false};
inline constexpr Setting<bool> kUseAutoUpdate{"UseAutoUpdate", false};
/// The balloon that points out the icon in the notification area is still due.
inline constexpr Setting<bool> kBalloonHintShow{"BalloonHintShow", true};
inline constexpr Setting<bool> kScriptReadyShow{"ScriptReadyShow", true};
/// Failed update checks in a row.
inline constexpr Setting<int> kFailedAutoUpdate{"FailedAutoUpdate", 0};

/// Whether the store can be written. If not, writing does nothing.
bool Available();

/// Nothing if the value is missing or is not a number.
template <typename Value>
std::optional<Value> Stored(Setting<Value> setting);

template <typename Value>
Value Read(Setting<Value> setting) {
  return Stored(setting).value_or(setting.Default);
}

template <typename Value>
void Write(Setting<Value> setting, Value value);

/// Forgets every setting, unless it was this version of the program that stored them.
void WipeIfFromOtherVersion();
void WriteCurrentVersion();

}  // namespace wrenfold::settings
