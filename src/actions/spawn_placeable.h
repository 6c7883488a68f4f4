#pragma once

#include "actions/spawn_dialog.h"

namespace wrenfold {

class Tplspawn : public SpawnDialog {
 public:
  Tplspawn(Script& script, QWidget* opener);
};

}  // namespace wrenfold
