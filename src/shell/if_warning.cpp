#include "shell/if_warning.h"

#include "platform/desktop.h"
#include "ui_if_warning.h"

namespace wrenfold {

Tifwarning::Tifwarning(QWidget* opener) : Dialog(opener) {
  Ui::Tifwarning().setupUi(form());
  AddCloseButton();
  Beep();
}

}  // namespace wrenfold
