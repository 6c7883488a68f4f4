#pragma once

#include <string_view>

// The game's standard blueprints, by the names that the trees show. A name must match exactly: some
// differ only in case, or in the blanks at their end.
namespace wrenfold {

enum class BlueprintField { ResRef, Tag };

struct BlueprintAnswer {
  /// The resref or the tag; for an unknown name, a marker that the user will notice.
  std::string_view Text;
  bool Found;
};

using BlueprintLookup = BlueprintAnswer (*)(std::string_view name, BlueprintField field);

BlueprintAnswer FindCreatureBlueprint(std::string_view name, BlueprintField field);
BlueprintAnswer FindPlaceableBlueprint(std::string_view name, BlueprintField field);
BlueprintAnswer FindItemBlueprint(std::string_view name, BlueprintField field);
BlueprintAnswer FindExpansionItemBlueprint(std::string_view name, BlueprintField field);

/// Asks whichever of the two item tables the name belongs to.
BlueprintAnswer FindAnyItemBlueprint(std::string_view name, BlueprintField field);

}  // namespace wrenfold
