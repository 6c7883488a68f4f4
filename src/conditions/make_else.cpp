#include "conditions/make_else.h"

#include "engine/blocks.h"
#include "ui_make_else.h"

namespace wrenfold {

Tmakeelse::Tmakeelse(Script& script, QWidget* opener) : Dialog(opener) {
  Ui::Tmakeelse().setupUi(form());
  AddButton("Make else!", [this, &script] {
    OpenElse(script);
    accept();
  });
  AddButton("Make else if!", [this] {
    accept();
    emit ElseIfRequested();
  });
  AddMainButton("Just finish", [this, &script] {
    CloseBlock(script);
    accept();
  });
}

}  // namespace wrenfold
