#pragma once

#include "engine/forge/recipes.h"
#include "ui_black_smith.h"
#include "widgets/script_dialog.h"

namespace wrenfold {

/// The item forge: edits one recipe at a time. Every change goes into the `Forge` at once, so no
/// way of leaving the window loses any.
class Tblacksmith : public ScriptDialog {
  Q_OBJECT

 public:
  Tblacksmith(Script& script, QWidget* opener, Forge& forge);

 signals:
  void HelpWanted();

 private:
  bool Send() override;
  void keyPressEvent(QKeyEvent* event) override;

  void ConnectFields();
  void WriteCurrentItem();
  /// Shows the current recipe.
  void ChangeItem();
  /// Brings the buttons, the title of the recipe and the warning in line with the `Forge`.
  void ShowState();

  void Previous();
  void Next();
  void AddTag();
  void AddGold();
  void AddEntry(const std::string& entry);
  void RemoveEntry();

  Forge& forge_;
  Ui::Tblacksmith ui_;
  QPushButton* previous_;
  QPushButton* next_;
};

}  // namespace wrenfold
