#pragma once

#include <string>

#include "engine/script.h"

namespace wrenfold {

/// The local variables to set on the PC. One without a name is not set.
struct setstruct {
  std::string StringName;
  std::string IntName;
  std::string FloatName;
  /// From `FloatLiteral`.
  std::string FloatValue;
  std::string StringValue;
  int IntValue = 0;
};

enum class IntMode { Set, Increment, Decrement };

void EmitSetLocalVariable(Script& script, const setstruct& variables, IntMode mode);

/// Whose gold or level is read.
enum class InfoKind { None, PC, Party };

/// What to remember in local integers, each on the PC or on every party member.
struct infostore {
  std::string GoldName;
  std::string LevelName;
  InfoKind GoldKind = InfoKind::None;
  InfoKind LevelKind = InfoKind::None;
  bool GoldOnPC = true;
  bool LevelOnPC = true;
};

/// Never delayed. In an item activation script the PC is the item's user.
void EmitStoreInfo(Script& script, const infostore& info);

}  // namespace wrenfold
