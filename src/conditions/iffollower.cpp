#include "conditions/iffollower.h"

#include <QAbstractButton>
#include <QKeyEvent>

#include "engine/emit/guards.h"
#include "ui_iffollower.h"

namespace wrenfold {

Tfollowers::Tfollowers(Script& script, QWidget* opener) : Dialog(opener) {
  Ui::Tfollowers ui;
  ui.setupUi(form());
  connect(ui.followerKill, &RadioGroup::Picked, this, [this, &script](int item) {
    EmitKillerGuard(script, /*creditMaster=*/item == 0);
    accept();
  });
}

void Tfollowers::keyPressEvent(QKeyEvent* event) {
  // There is no button for Enter to press, so it confirms the answer that the arrow keys reached.
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  auto* answer = qobject_cast<QAbstractButton*>(focusWidget());
  if (enter && answer && answer->isChecked()) return answer->click();
  Dialog::keyPressEvent(event);
}

}  // namespace wrenfold
