#pragma once

#include "ui_journal_entry.h"
#include "widgets/action_dialog.h"

namespace wrenfold {

class Tentryupdate : public ActionDialog {
 public:
  Tentryupdate(Script& script, QWidget* opener);

 private:
  bool Send() override;

  Ui::Tentryupdate ui_;
};

}  // namespace wrenfold
