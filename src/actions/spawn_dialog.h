#pragma once

#include <optional>

#include "engine/emit/create_object.h"
#include "ui_spawn_dialog.h"
#include "widgets/action_dialog.h"

namespace wrenfold {

/// What spawning a creature and spawning a placeable have in common: the form and the checks.
class SpawnDialog : public ActionDialog {
 protected:
  SpawnDialog(Script& script, QWidget* opener, SpawnType type);

  /// Writes what the new object does, between its creation and its visual effect.
  virtual void EmitSpawnAction() {}

  Ui::SpawnDialog ui_;

 private:
  bool Send() override;
  int LeastWidth() const override;
  /// Nothing if no place is checked, or if the waypoint has no tag.
  std::optional<SpawnPlace> ChosenPlace() const;

  SpawnType type_;
};

}  // namespace wrenfold
