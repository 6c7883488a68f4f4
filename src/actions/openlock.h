#pragma once

#include "engine/emit/lock_door.h"
#include "ui_openlock.h"
#include "widgets/action_dialog.h"

namespace wrenfold {

class Tlockopen : public ActionDialog {
 public:
  Tlockopen(Script& script, QWidget* opener);

 private:
  bool Send() override;

  LockMode ChosenLock() const;
  DoorMode ChosenDoor() const;

  Ui::Tlockopen ui_;
};

}  // namespace wrenfold
