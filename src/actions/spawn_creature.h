#pragma once

#include "actions/spawn_dialog.h"

namespace wrenfold {

class Tcrspawn : public SpawnDialog {
 public:
  Tcrspawn(Script& script, QWidget* opener);

 private:
  void EmitSpawnAction() override;
};

}  // namespace wrenfold
