#include "actions/spawn_placeable.h"

namespace wrenfold {

Tplspawn::Tplspawn(Script& script, QWidget* opener)
    : SpawnDialog(script, opener, SpawnType::Placeable) {
  ui_.tree->Offer(PlaceableCategories(), FindPlaceableBlueprint, BlueprintField::ResRef,
                  ui_.resref);
  ui_.spawnaction->hide();

  // The form is worded for creatures.
  setWindowTitle("Spawn in placeable");
  ui_.resrefLabel->setText("ResRef (not tag) of placeable to spawn:");
  ui_.resref->setAccessibleName(ui_.resrefLabel->text());
  ui_.visual->setPlaceholderText("Using which visual effect");
  ui_.visual->setAccessibleName(ui_.visual->placeholderText());
  ui_.treeNote->setText(
      "Choose the placeable from the tree below or type in the resref yourself in the edit box on "
      "the left. NOTE: only standard palette items are in this tree!");
  ui_.tree->setAccessibleName("Standard palette placeables");
}

}  // namespace wrenfold
