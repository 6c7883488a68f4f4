#pragma once

#include <optional>
#include <string>

#include "engine/objects.h"
#include "ui_conversation.h"
#include "widgets/action_dialog.h"

namespace wrenfold {

/// In a script that is itself called from a conversation, it only says that this can't be done.
class Tconversation : public ActionDialog {
 public:
  Tconversation(Script& script, QWidget* opener);

 private:
  bool Send() override;

  std::optional<ObjectRef> ChosenSpeaker() const;
  /// Empty for the speaker's default conversation.
  std::optional<std::string> ChosenFile() const;

  Ui::Tconversation ui_;
};

}  // namespace wrenfold
