#pragma once

#include "ui_communication.h"
#include "widgets/action_dialog.h"

namespace wrenfold {

class Tcommunicationform : public ActionDialog {
 public:
  Tcommunicationform(Script& script, QWidget* opener);

 private:
  bool Send() override;

  Ui::Tcommunicationform ui_;
};

}  // namespace wrenfold
