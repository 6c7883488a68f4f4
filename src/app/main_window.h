#pragma once

#include <QMainWindow>

#include "app/flow.h"
#include "engine/emit/skeleton.h"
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
  void OpenAcquirePrologue();
  void ChooseEvent(Event event);
  void ChooseCheck(int row);
  void AddMore();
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
  Flow flow_{script_, *this};
};

}  // namespace wrenfold
