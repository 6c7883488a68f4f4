#pragma once

#include "engine/script.h"
#include "widgets/dialog.h"

namespace wrenfold {

/// Asks whether a follower's kill counts as the PC's.
class Tfollowers : public Dialog {
 public:
  Tfollowers(Script& script, QWidget* opener);

 private:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace wrenfold
