#include "widgets/object_choice.h"

#include <QCheckBox>
#include <QLineEdit>
#include <algorithm>

#include "widgets/controls.h"

namespace wrenfold {
namespace {

bool IsChecked(const ObjectOption& option) { return !option.Box || option.Box->isChecked(); }

std::optional<ObjectRef> ObjectOf(const ObjectOption& option) {
  if (const auto* object = std::get_if<ObjectRef>(&option.Object)) return *object;
  const std::string tag = Typed(std::get<const QLineEdit*>(option.Object));
  if (tag.empty()) return std::nullopt;
  return ObjectRef::Tagged(tag);
}

}  // namespace

std::optional<ObjectRef> ChosenObject(const std::vector<ObjectOption>& options) {
  const auto chosen = std::ranges::find_if(options, IsChecked);
  return chosen == options.end() ? std::nullopt : ObjectOf(*chosen);
}

std::vector<ObjectRef> ChosenObjects(const std::vector<ObjectOption>& options) {
  std::vector<ObjectRef> objects;
  for (const ObjectOption& option : options) {
    if (!IsChecked(option)) continue;
    const auto object = ObjectOf(option);
    if (!object) return {};
    if (std::ranges::count(objects, *object) == 0) objects.push_back(*object);
  }
  return objects;
}

}  // namespace wrenfold
