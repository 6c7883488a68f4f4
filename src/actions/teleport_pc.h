#pragma once

#include "engine/emit/teleport.h"
#include "ui_teleport_pc.h"
#include "widgets/action_dialog.h"

namespace wrenfold {

class Tteleport : public ActionDialog {
 public:
  Tteleport(Script& script, QWidget* opener);

 private:
  bool Send() override;

  TeleportStyle ChosenStyle() const;

  Ui::Tteleport ui_;
};

}  // namespace wrenfold
