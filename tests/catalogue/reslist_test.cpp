#include "catalogue/reslist.h"

#include <gtest/gtest.h>

namespace wrenfold {
namespace {

struct Case {
  BlueprintLookup Find;
  std::string_view Name;
  std::string_view ResRef;
  std::string_view Tag;
};

TEST(ReslistTest, FindsResRefsAndTags) {
  const Case cases[] = {
      {FindCreatureBlueprint, "Ancient dire bear", "nw_beardireboss", "NW_BEARDIREBOSS"},
      {FindCreatureBlueprint, "Orc shaman (2)", "nw_orcwizb", "NW_ORCWIZB"},
      {FindCreatureBlueprint, "Minotaur berserker", "nw_minchief", "NW_MinChief"},
      {FindCreatureBlueprint, "Balor lord", "nw_balorboss", "NW_DEMON"},
      {FindItemBlueprint, "Adept's tunic", "nw_cloth027", "NW_CLOTH027"},
      {FindItemBlueprint, "Archer's belt", "nw_it_mbelt011", "nw_it_mbelt011"},
      {FindItemBlueprint, "Map of the docks", "nw_it_mmidmisc09", "M1_Map_M1Q4A"},
      {FindItemBlueprint, "Dagger (plot)", "nw_hen_gri3qt", "NW_HEN_GRI3QT"},
      {FindExpansionItemBlueprint, "Twin Fists of Fire (SoU)", "x0_misc_fists", "x0_misc_fists"},
      {FindExpansionItemBlueprint, "Greater gloves of the minstrel (SoU)", "nw_it_mglove011",
       "nw_it_mglove011"},
      {FindPlaceableBlueprint, "Rubble (SoU)", "x0_cityrubble1", "X0_CITYRUBBLE1"},
      {FindPlaceableBlueprint, "Rubble (SoU) ", "x0_cityrubble2", "CityRubble2"},
      {FindPlaceableBlueprint, "Ruined Fence  (SoU)", "x0_fenceruined", "FenceRuined"},
  };
  for (const auto& [find, name, resref, tag] : cases) {
    EXPECT_TRUE(find(name, BlueprintField::ResRef).Found) << name;
    EXPECT_EQ(find(name, BlueprintField::ResRef).Text, resref);
    EXPECT_EQ(find(name, BlueprintField::Tag).Text, tag);
  }
}

TEST(ReslistTest, AnythingButTheExactNameGivesTheTablesMarker) {
  const std::string longMarker = "NOT FOUND" + std::string(23, '*');
  const std::tuple<BlueprintLookup, std::string_view, std::string_view> misses[] = {
      {FindCreatureBlueprint, "ancient dire bear", "NOT FOUND"},
      {FindCreatureBlueprint, "Ancient dire bear ", "NOT FOUND"},
      {FindCreatureBlueprint, "Ancient", "NOT FOUND"},
      {FindCreatureBlueprint, "", "NOT FOUND"},
      {FindAnyItemBlueprint, "Dagger (SoU)", "NOT FOUND********"},
      {FindAnyItemBlueprint, "Scrolls", longMarker},
      {FindPlaceableBlueprint, "Ruined Fence (SoU)", longMarker},
  };
  for (const auto& [find, name, marker] : misses) {
    for (const BlueprintField field : {BlueprintField::ResRef, BlueprintField::Tag}) {
      EXPECT_FALSE(find(name, field).Found) << name;
      EXPECT_EQ(find(name, field).Text, marker) << name;
    }
  }
}

}  // namespace
}  // namespace wrenfold
