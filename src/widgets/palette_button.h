#pragma once

#include <QPointer>
#include <QPushButton>

#include "catalogue/reslist.h"
#include "widgets/dialog.h"

class QLineEdit;

namespace wrenfold {

/// Opens the item palette, which writes each item that the user selects into an edit. The palette
/// closes when the button goes out of sight, with its dialog or with its part of the form.
class PaletteButton : public QPushButton {
  Q_OBJECT

 public:
  explicit PaletteButton(QWidget* parent = nullptr);

  void WriteResRefInto(QLineEdit* edit) { Aim(edit, BlueprintField::ResRef); }
  void WriteTagInto(QLineEdit* edit) { Aim(edit, BlueprintField::Tag); }

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  void Aim(QLineEdit* edit, BlueprintField field);
  void OpenPalette();
  void ClosePalette();

  QLineEdit* target_ = nullptr;
  BlueprintField field_ = BlueprintField::ResRef;
  QPointer<Dialog> palette_;
};

}  // namespace wrenfold
