#pragma once

#include <string>
#include <string_view>

#include "engine/literals.h"
#include "engine/script.h"

namespace wrenfold {

/// An object of the game, as a script can name it.
class ObjectRef {
 public:
  static ObjectRef PC() { return ObjectRef("oPC"); }
  static ObjectRef Owner() { return ObjectRef("OBJECT_SELF"); }
  static ObjectRef ItemUser() { return ObjectRef("GetItemActivator()"); }
  static ObjectRef ItemTarget() { return ObjectRef("GetItemActivatedTarget()"); }
  /// The object that the script has just created.
  static ObjectRef Spawn() { return ObjectRef("oSpawn"); }
  static ObjectRef Tagged(std::string_view tag) {
    return ObjectRef("GetObjectByTag(" + Quote(tag) + ")");
  }

  const std::string& Expression() const { return expression_; }
  bool operator==(const ObjectRef&) const = default;

  /// Whether it is that object, or the user has typed that object's name in place of a tag.
  bool Means(const ObjectRef& object) const {
    return *this == object || *this == Tagged(object.expression_);
  }

 private:
  explicit ObjectRef(std::string expression) : expression_(std::move(expression)) {}

  std::string expression_;
};

// Only an item activation script has to say who `oPC` is; in other scripts these write nothing.
// A line is written only when the binding changes.

void EmitPCIsItemActivator(Script& script);
void EmitPCIsActivatedTarget(Script& script);
/// For whatever reads `oPC` without a choice of its own: binds the item's user if nobody is bound.
void RequirePC(Script& script);

/// The object's expression, ready to be read: the PC is bound first where that is needed.
std::string Use(Script& script, const ObjectRef& object);

/// Declares `oTarget` and looks the object up into it. Never delayed.
void AssignTarget(Script& script, const ObjectRef& object);

}  // namespace wrenfold
