#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace wrenfold {

using Lines = std::vector<std::string>;

enum class ScriptKind { Normal, Conditional };

/// Who `oPC` is in an item activation script.
enum class PCBinding { Unknown, User, Target };

/// An `if` whose last branch is still open.
struct Block {
  PCBinding BindingBefore = PCBinding::Unknown;
  bool BindingChanged = false;
  bool InElse = false;
  /// The faces of the die that one of its tests has rolled. Its later tests compare the same roll.
  std::optional<int> ChainDie;
  /// One description in plain English for each branch so far.
  Lines InspectorLines;
};

/// The script being built. Clearing it is assigning a fresh one.
struct Script {
  /// Includes, hoisted declarations and helper functions.
  Lines Head;
  /// From the header comment on, without the closing lines: those are never stored.
  Lines Body;
  bool ClosingLinesLifted = false;
  ScriptKind Kind = ScriptKind::Normal;

  /// The includes and declarations in `Head`.
  int HeaderLineCount = 0;
  /// The first line of everything that a script may hold only once.
  std::set<std::string, std::less<>> Emitted;

  /// Outermost first.
  std::vector<Block> Blocks;
  /// Levels that the running emitter has added for blocks of its own.
  int ExtraIndent = 0;

  /// The delay of the next action; 0 is none.
  int DelaySeconds = 0;
  PCBinding Binding = PCBinding::Unknown;

  bool UniquePowerScript = false;
  bool FromConversation = false;
  bool SpeakerAttacks = false;
  bool FiresOnlyForPCs = true;

  int NestingLevel() const { return static_cast<int>(Blocks.size()); }
};

/// The lines that end the script's function; none while the script is empty.
Lines ClosingLines(const Script& script);

/// What is copied or saved: every line, the closing lines included, each ended by CR LF.
std::string WholeText(const Script& script);

}  // namespace wrenfold
