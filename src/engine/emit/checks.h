#pragma once

#include <string_view>

#include "engine/script.h"

// The checks of a starting conditional. Each returns FALSE unless it is met, so that the text
// appears only when all of them are.
namespace wrenfold {

enum class Relation { AtLeast, MoreThan, AtMost, LessThan, Exactly };

/// Returns FALSE if the expression is true.
void EmitFailIf(Script& script, std::string_view expression);
/// Returns FALSE unless the value stands in that relation to the bound.
void EmitFailUnless(Script& script, std::string_view value, Relation relation,
                    std::string_view bound);
/// Returns FALSE unless the value is the other one, or, without `mustBe`, if it is.
void EmitMatchCheck(Script& script, std::string_view value, bool mustBe, std::string_view other);

void EmitRandomCheck(Script& script, int percent);
void EmitGoldCheck(Script& script, bool wholeParty, Relation relation, int gold);

void EmitItemCheck(Script& script, std::string_view tag, bool wholeParty);
/// `slot` is one of the game's INVENTORY_SLOT_ constants.
void EmitEquippedCheck(Script& script, std::string_view tag, std::string_view slot);
void EmitItemCountCheck(Script& script, std::string_view tag, Relation relation, int count);

void EmitLocalIntCheck(Script& script, std::string_view name, Relation relation, int value);
/// `literal` comes from `FloatLiteral`.
void EmitLocalFloatCheck(Script& script, std::string_view name, Relation relation,
                         std::string_view literal);
void EmitLocalStringCheck(Script& script, std::string_view name, bool mustBe,
                          std::string_view value);

}  // namespace wrenfold
