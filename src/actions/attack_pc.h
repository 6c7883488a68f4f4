#pragma once

#include <optional>

#include "engine/objects.h"
#include "ui_attack_pc.h"
#include "widgets/action_dialog.h"

namespace wrenfold {

class Tattack : public ActionDialog {
 public:
  Tattack(Script& script, QWidget* opener);

 private:
  bool Send() override;
  void ClearForm() override;

  /// Asks who attacks if the NPC speaker still can; otherwise asks for a tag at once.
  void OfferAttackers();
  std::optional<ObjectRef> ChosenAttacker() const;

  Ui::Tattack ui_;
};

}  // namespace wrenfold
