#pragma once

#include "widgets/dialog.h"

namespace wrenfold {

/// Says who "the PC" is in a heartbeat script.
class Theartbeatnotice : public Dialog {
 public:
  explicit Theartbeatnotice(QWidget* opener);
};

}  // namespace wrenfold
