#pragma once

#include "ui_local_int.h"
#include "widgets/script_dialog.h"

namespace wrenfold {

/// Checks local variables of the PC, any number of them in one visit.
class Tlocal : public ScriptDialog {
  Q_OBJECT

 public:
  Tlocal(Script& script, QWidget* opener);

 signals:
  void PartyHelpRequested();

 private:
  /// In the order of the list.
  enum class Type { Int, Float, String };
  static constexpr Type kTypes[] = {Type::Int, Type::Float, Type::String};

  /// Each type has a panel with Ok buttons of its own.
  struct Panel {
    QWidget* Frame;
    QLineEdit* Name;
    QPushButton* More;
    QPushButton* Exit;
  };

  Panel PanelOf(Type type) const;
  void ShowPanel(Type type);
  void HidePanels();
  bool IsBegun(Type type) const;
  std::optional<Type> OtherBegunPanel() const;
  void Confirm(Type type, bool exit);

  bool Send() override;
  void ClearForm() override;

  Ui::Tlocal ui_;
  QPushButton* cancelButton_;
  /// The panel whose Ok button was pressed.
  Type sending_ = Type::Int;
};

}  // namespace wrenfold
