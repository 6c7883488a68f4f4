#include "conditions/stat_warning.h"

#include "ui_stat_warning.h"

namespace wrenfold {

Tstatwarning::Tstatwarning(QWidget* opener) : Dialog(opener) {
  Ui::Tstatwarning().setupUi(form());
  AddCloseButton();
}

}  // namespace wrenfold
