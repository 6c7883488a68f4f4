#pragma once

#include <QMainWindow>
#include <optional>

#include "app/flow.h"
#include "engine/emit/skeleton.h"
#include "engine/forge/recipes.h"
#include "engine/script.h"
#include "ui_main_window.h"

namespace wrenfold {

/// Owns the script, shows it, and begins each road through the dialogs.
class Tmain : public QMainWindow {
  Q_OBJECT

 public:
  Tmain();

  Script& script() { return script_; }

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
  void ChooseCheck(int row);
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
};

}  // namespace wrenfold
