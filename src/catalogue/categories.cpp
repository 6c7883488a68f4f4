#include "catalogue/categories.h"

#include "catalogue/data/creatures_tree.h"
#include "catalogue/data/items_tree.h"
#include "catalogue/data/placeables_tree.h"
#include "catalogue/text.h"

namespace wrenfold {
namespace {

/// Consumes the lines that are indented by `depth` tabs, each with the deeper lines below it.
std::vector<CatalogueNode> ReadLevel(std::string_view& outline, size_t depth) {
  std::vector<CatalogueNode> nodes;
  while (outline.find_first_not_of('\t') == depth) {
    std::string_view line = TakeUntil(outline, '\n').substr(depth);
    const std::string_view name = TakeUntil(line, '\t');
    nodes.push_back({name, line == "sorted", ReadLevel(outline, depth + 1)});
  }
  return nodes;
}

CatalogueNode ReadTree(std::string_view outline) { return {.Children = ReadLevel(outline, 0)}; }

}  // namespace

const CatalogueNode& ItemCategories() {
  static const CatalogueNode root = ReadTree(embedded::items_tree);
  return root;
}

const CatalogueNode& CreatureCategories() {
  static const CatalogueNode root = ReadTree(embedded::creatures_tree);
  return root;
}

const CatalogueNode& PlaceableCategories() {
  static const CatalogueNode root = ReadTree(embedded::placeables_tree);
  return root;
}

}  // namespace wrenfold
