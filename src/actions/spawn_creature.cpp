#include "actions/spawn_creature.h"

#include "engine/emit/social.h"

namespace wrenfold {
namespace {

enum class SpawnAction { Attack, Talk, None };

}  // namespace

Tcrspawn::Tcrspawn(Script& script, QWidget* opener)
    : SpawnDialog(script, opener, SpawnType::Creature) {
  ui_.tree->Offer(CreatureCategories(), FindCreatureBlueprint, BlueprintField::ResRef, ui_.resref);
  if (script.DelaySeconds != 0) {
    ui_.spawnaction->setTitle("No action allowed when delayed");
    ui_.spawnaction->setCurrentIndex(static_cast<int>(SpawnAction::None));
    ui_.spawnaction->setEnabled(false);
  }
}

void Tcrspawn::EmitSpawnAction() {
  const auto action = ui_.spawnaction->Chosen<SpawnAction>();
  if (action == SpawnAction::Attack) EmitAttackPC(script(), ObjectRef::Spawn());
  if (action == SpawnAction::Talk) EmitStartConversation(script(), ObjectRef::Spawn(), "");
}

}  // namespace wrenfold
