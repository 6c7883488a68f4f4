#include "engine/forge/recipes.h"

namespace wrenfold {

std::string GoldEntry(int amount) { return "  gold  " + std::to_string(amount); }

bool Forge::HasNext() const {
  if (SmithCurrentItem + 1 < SmithItemCount()) return true;
  return SmithItemCount() < kMostRecipes && SmithItems.back().Entries.size() >= 2;
}

void Forge::Next() {
  if (++SmithCurrentItem == SmithItemCount()) SmithItems.push_back({.Vfx = SmithItems.back().Vfx});
}

void Forge::DropBlankRecipe() {
  const TSmithItem& last = SmithItems.back();
  if (last.ResRef.empty() && last.Entries.empty() && &last != &Current()) SmithItems.pop_back();
}

std::optional<int> Forge::Twin() const {
  const std::string& resref = SmithItems[SmithCurrentItem].ResRef;
  if (resref.empty()) return std::nullopt;
  for (int other = 0; other < SmithItemCount(); ++other) {
    if (other != SmithCurrentItem && SmithItems[other].ResRef == resref) return other;
  }
  return std::nullopt;
}

}  // namespace wrenfold
