#pragma once

#include <optional>

#include "engine/objects.h"
#include "ui_adjust_reputation.h"
#include "widgets/action_dialog.h"

namespace wrenfold {

class Trepadjust : public ActionDialog {
 public:
  Trepadjust(Script& script, QWidget* opener);

 private:
  bool Send() override;

  std::optional<ObjectRef> ChosenMember() const;

  Ui::Trepadjust ui_;
};

}  // namespace wrenfold
