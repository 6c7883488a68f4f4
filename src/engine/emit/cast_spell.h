#pragma once

#include "engine/objects.h"
#include "engine/script.h"

namespace wrenfold {

struct SpellCast {
  ObjectRef Caster;
  ObjectRef Target;
  /// At the place where the target stands, as for a waypoint.
  bool AtLocation = false;
  /// A row of `Spells`.
  int SpellRow = 0;
};

struct SpellOptions {
  /// The caster need not be able to cast the spell.
  bool Cheat = false;
  bool Instant = false;
  /// The game takes none for a spell that is cast at a location.
  int DomainLevel = 0;
};

void EmitCastSpell(Script& script, const SpellCast& cast, const SpellOptions& options);

/// The caster only goes through the motions.
void EmitCastFakeSpell(Script& script, const SpellCast& cast);

}  // namespace wrenfold
