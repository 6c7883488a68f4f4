#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "engine/objects.h"

class QCheckBox;
class QLineEdit;

namespace wrenfold {

/// A check box that names an object: a fixed one, or the one whose tag is in an edit.
struct ObjectOption {
  /// Null for the option that counts whenever it is reached; it belongs last.
  const QCheckBox* Box;
  std::variant<ObjectRef, const QLineEdit*> Object;
};

/// The object of the first checked option. Nothing if there is none, or if its tag is empty.
std::optional<ObjectRef> ChosenObject(const std::vector<ObjectOption>& options);

/// The objects of all checked options, in order, each once. None if a checked option has no tag.
std::vector<ObjectRef> ChosenObjects(const std::vector<ObjectOption>& options);

}  // namespace wrenfold
