#include "conditions/inspect.h"

#include "engine/emit/if_condition.h"
#include "ui_inspect.h"
#include "widgets/controls.h"

namespace wrenfold {

Tinspect::Tinspect(const Script& script, QWidget* opener) : Dialog(opener) {
  Ui::Tinspect ui;
  ui.setupUi(form());
  ui.iflist->setPlainText(Names(OpenStructure(script)).join('\n'));
  ui.iflist->moveCursor(QTextCursor::End);
  ui.iflist->moveCursor(QTextCursor::StartOfBlock);
  AddCloseButton();
}

}  // namespace wrenfold
