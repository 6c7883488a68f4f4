#include "shell/confirm_exit.h"

#include "platform/desktop.h"
#include "ui_confirm_exit.h"

namespace wrenfold {

Tconfirmexit::Tconfirmexit(QWidget* opener) : Dialog(opener) {
  Ui::Tconfirmexit().setupUi(form());
  AddMainButton("Yes", [this] { accept(); });
  AddButton("No", [this] { reject(); });
  Beep();
}

}  // namespace wrenfold
