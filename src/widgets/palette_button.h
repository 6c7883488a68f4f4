#pragma once

#include <QPushButton>

class QLineEdit;

namespace wrenfold {

/// Opens the item palette, which writes each item that the user selects into an edit.
class PaletteButton : public QPushButton {
  Q_OBJECT

 public:
  using QPushButton::QPushButton;

  void WriteResRefInto(QLineEdit* edit) { target_ = edit, wantsResRef_ = true; }
  void WriteTagInto(QLineEdit* edit) { target_ = edit, wantsResRef_ = false; }

 private:
  QLineEdit* target_ = nullptr;
  bool wantsResRef_ = false;
};

}  // namespace wrenfold
