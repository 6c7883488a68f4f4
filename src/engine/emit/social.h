#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/game/constant.h"
#include "engine/objects.h"
#include "engine/script.h"

// The PC's standing in the world, and the PC's dealings with it.
namespace wrenfold {

/// Changes how the faction of `member` views the PC. The item's target views the item's user.
void EmitAdjustReputation(Script& script, const ObjectRef& member, int amount);

/// The ways in which an alignment can be moved.
ConstantTable AlignmentDirections();
void EmitAdjustAlignment(Script& script, const GameConstant& direction, int amount);

/// Sets those that are given; an empty text clears what the PC had.
void EmitSetSubraceDeity(Script& script, const std::optional<std::string>& subrace,
                         const std::optional<std::string>& deity);

void EmitAttackPC(Script& script, const ObjectRef& attacker);

struct Store {
  std::string Tag;
  /// In percent, on top of the store's own.
  int MarkUp = 0;
  int MarkDown = 0;
  /// Whether the PC's Appraise skill bears on the prices.
  bool Appraise = false;
};

void EmitOpenStore(Script& script, const Store& store);

/// An empty resref starts the speaker's own conversation. In an item activation script the PC is
/// the item's user.
void EmitStartConversation(Script& script, const ObjectRef& speaker, std::string_view resref);

enum class JournalScope { Party, PCOnly, AllPlayers };

struct JournalEntry {
  std::string Tag;
  int ID = 1;
  JournalScope Scope = JournalScope::Party;
  /// Whether it may replace an entry with a higher ID.
  bool Override = false;
};

void EmitJournalEntry(Script& script, const JournalEntry& entry);

}  // namespace wrenfold
