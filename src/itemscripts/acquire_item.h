#pragma once

#include "ui_acquire_item.h"
#include "widgets/script_dialog.h"

namespace wrenfold {

/// Begins an acquire or unacquire script. Rejected means that it has written nothing.
class Tacquire : public ScriptDialog {
 public:
  Tacquire(Script& script, QWidget* opener);

 private:
  bool Send() override;

  Ui::Tacquire ui_;
};

}  // namespace wrenfold
