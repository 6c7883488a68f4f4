#pragma once

#include <QMainWindow>
#include <optional>

#include "app/flow.h"
#include "engine/emit/skeleton.h"
#include "engine/forge/recipes.h"
#include "engine/script.h"
#include "platform/notification_area.h"
#include "ui_main_window.h"

namespace wrenfold {

class Shell;

/// Owns the script, shows it, and begins each road through the dialogs.
class Tmain : public QMainWindow {
  Q_OBJECT

 public:
  explicit Tmain(std::unique_ptr<NotificationArea> area = SystemNotificationArea());
  ~Tmain() override;

  Script& script() { return script_; }
  Shell& shell() { return *shell_; }

  QSize sizeHint() const override;

 private:
  void ChooseScriptType(ScriptType type);
  void OpenForgeChooser();
  Dialog* OpenForge();
  /// Asks before another type of script takes the place of edited recipes.
  void ConfirmLeavingForge(ScriptType type);
  void OpenAcquirePrologue();
  void ChooseEvent(Event event);
  void AskForRestrictions();
  void AddMore();
  void OfferMore();
  void OpenActionChooser();

  void Copy();
  void Save();
  void ConfirmClear();
  void Clear();

  void OfferScriptTypes();
  /// Hides and resets every choice that follows the script type.
  void ResetChoices();

  Ui::Tmain ui_;
  Script script_;
  /// Present while the script is a forge script.
  std::optional<Forge> forge_;
  std::vector<TSmithItem> recipesAsRead_;
  Flow flow_{script_, *this};
  std::unique_ptr<Shell> shell_;
};

}  // namespace wrenfold
