#include "shell/confirm_clear.h"

#include "platform/desktop.h"
#include "ui_confirm_clear.h"

namespace wrenfold {

Tconfirmclear::Tconfirmclear(QWidget* opener) : Dialog(opener) {
  Ui::Tconfirmclear().setupUi(form());
  AddMainButton("Okay", [this] { accept(); });
  AddButton("No", [this] { reject(); });
  Beep();
}

}  // namespace wrenfold
