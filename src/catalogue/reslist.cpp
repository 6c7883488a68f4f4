#include "catalogue/reslist.h"

#include "catalogue/data/creatures_tsv.h"
#include "catalogue/data/expansion_items_tsv.h"
#include "catalogue/data/items_tsv.h"
#include "catalogue/data/placeables_tsv.h"
#include "catalogue/text.h"

namespace wrenfold {
namespace {

constexpr std::string_view kLongMarker = "NOT FOUND***********************";

/// One pass over a table's text takes microseconds, so it needs no index.
BlueprintAnswer Find(std::string_view table, std::string_view name, BlueprintField field,
                     std::string_view marker) {
  while (!table.empty()) {
    std::string_view row = TakeUntil(table, '\n');
    if (TakeUntil(row, '\t') != name) continue;
    const std::string_view resref = TakeUntil(row, '\t');
    const std::string_view tag = row;
    return {field == BlueprintField::ResRef ? resref : tag, true};
  }
  return {marker, false};
}

}  // namespace

BlueprintAnswer FindCreatureBlueprint(std::string_view name, BlueprintField field) {
  return Find(embedded::creatures_tsv, name, field, "NOT FOUND");
}

BlueprintAnswer FindPlaceableBlueprint(std::string_view name, BlueprintField field) {
  return Find(embedded::placeables_tsv, name, field, kLongMarker);
}

BlueprintAnswer FindItemBlueprint(std::string_view name, BlueprintField field) {
  return Find(embedded::items_tsv, name, field, kLongMarker);
}

BlueprintAnswer FindExpansionItemBlueprint(std::string_view name, BlueprintField field) {
  return Find(embedded::expansion_items_tsv, name, field, "NOT FOUND********");
}

BlueprintAnswer FindAnyItemBlueprint(std::string_view name, BlueprintField field) {
  return name.ends_with("(SoU)") ? FindExpansionItemBlueprint(name, field)
                                 : FindItemBlueprint(name, field);
}

}  // namespace wrenfold
