#pragma once

#include "ui_sound_object.h"
#include "widgets/action_dialog.h"

namespace wrenfold {

class Tsoundobject : public ActionDialog {
 public:
  Tsoundobject(Script& script, QWidget* opener);

 private:
  bool Send() override;

  Ui::Tsoundobject ui_;
};

}  // namespace wrenfold
