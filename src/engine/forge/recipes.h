#pragma once

#include <optional>
#include <string>
#include <vector>

namespace wrenfold {

inline constexpr int kMostRecipes = 255;
inline constexpr int kMostEntries = 25;

enum class FireMode { SpellCastAt, Disturbed, Close, Conversation };

/// One recipe of the item forge.
struct TSmithItem {
  /// The item to create.
  std::string ResRef;
  /// A row of `ForgeSpells`.
  std::optional<int> Spell;
  /// 0 is "No visual effect"; the rows of `VisualEffects` follow from 1.
  std::optional<int> Vfx;
  /// Each is the tag of a required item, or a `GoldEntry`.
  std::vector<std::string> Entries;

  bool operator==(const TSmithItem&) const = default;
};

std::string GoldEntry(int amount);

/// The work on one forge script. It outlives the window, which opens again as it was left.
struct Forge {
  /// Never empty.
  std::vector<TSmithItem> SmithItems = std::vector<TSmithItem>(1);
  FireMode SmithFireMode = FireMode::SpellCastAt;

  /// The recipe on screen, counted from 0.
  int SmithCurrentItem = 0;
  // Typed, but not yet added to a recipe.
  std::string PendingTag;
  int PendingGold = 0;

  int SmithItemCount() const { return static_cast<int>(SmithItems.size()); }
  TSmithItem& Current() { return SmithItems[SmithCurrentItem]; }

  bool HasPrevious() const { return SmithCurrentItem > 0; }
  /// A new recipe may follow only one that has two entries.
  bool HasNext() const;
  /// Goes to the next recipe. Past the last it begins a new one, with the same visual effect.
  void Next();

  /// Forgets a last recipe into which nothing was typed, unless it is on screen.
  void DropBlankRecipe();

  /// Another recipe for the same item as the current one. The script files a recipe under its
  /// resref, so in the game only the last of them counts.
  std::optional<int> Twin() const;
};

}  // namespace wrenfold
