#pragma once

#include <optional>

#include "engine/condition.h"
#include "engine/script.h"

namespace wrenfold {

enum class Branch { If, ElseIf };

/// Opens a new block, or the next branch of the innermost one.
void EmitIfCondition(Script& script, const Oncecheck& check, Branch branch);

/// Whether any open block tests a die roll.
bool InDieChain(const Script& script);

/// The faces of the die whose roll the branch would compare, if it continues a chain.
std::optional<int> ContinuedDie(const Script& script, Branch branch);

/// The open blocks in plain English, one line for each of their branches so far.
Lines OpenStructure(const Script& script);

}  // namespace wrenfold
