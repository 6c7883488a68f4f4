#pragma once

#include "engine/forge/recipes.h"
#include "ui_choose_smith.h"
#include "widgets/dialog.h"

namespace wrenfold {

/// Begins a forge script, or reads an earlier one back. Both signals come after it has closed.
class Tchoose_blacksmith : public Dialog {
  Q_OBJECT

 public:
  explicit Tchoose_blacksmith(QWidget* opener);

 signals:
  void NewScriptWanted();
  void ScriptRead(const wrenfold::Forge& forge);

 private:
  enum class Choice { New, Pasted, FromFile };

  void Choose(Choice choice);
  void Load(const QString& path);
  /// Returns whether the text was read.
  bool TransferBlacksmithScript(const QString& text);
  void AbortTransfer();

  Ui::Tchoose_blacksmith ui_;
};

}  // namespace wrenfold
