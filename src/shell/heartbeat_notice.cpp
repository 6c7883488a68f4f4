#include "shell/heartbeat_notice.h"

#include "platform/desktop.h"
#include "ui_heartbeat_notice.h"

namespace wrenfold {

Theartbeatnotice::Theartbeatnotice(QWidget* opener) : Dialog(opener) {
  Ui::Theartbeatnotice().setupUi(form());
  AddCloseButton("Okay");
  Beep();
}

}  // namespace wrenfold
