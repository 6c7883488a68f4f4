#include "shell/popup.h"

namespace wrenfold {

Tpopup_ev::Tpopup_ev(QWidget* opener) : Dialog(opener) {
  ui_.setupUi(form());
  AddCloseButton();
}

}  // namespace wrenfold
