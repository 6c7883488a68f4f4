#pragma once

#include <string_view>
#include <vector>

namespace wrenfold {

/// A category if it has children, else a blueprint. The name does not tell: "Light" is both a kind
/// of armour and a scroll.
struct CatalogueNode {
  std::string_view Name;
  /// The children are to be shown in the user's alphabetical order, not in the order given.
  bool Sorted = false;
  std::vector<CatalogueNode> Children;

  bool IsCategory() const { return !Children.empty(); }
};

// The nameless root of each tree, which is read when it is first asked for.
const CatalogueNode& ItemCategories();
const CatalogueNode& CreatureCategories();
const CatalogueNode& PlaceableCategories();

}  // namespace wrenfold
