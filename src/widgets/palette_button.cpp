#include "widgets/palette_button.h"

#include <QHideEvent>

#include "widgets/itempalette.h"

namespace wrenfold {

PaletteButton::PaletteButton(QWidget* parent) : QPushButton(parent) {
  // The button keeps the focus while the palette is used; Enter must still mean Okay afterwards.
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, &PaletteButton::OpenPalette);
}

void PaletteButton::hideEvent(QHideEvent* event) {
  const bool onlyMinimised = event->spontaneous();
  if (!onlyMinimised) ClosePalette();
}

void PaletteButton::Aim(QLineEdit* edit, BlueprintField field) {
  target_ = edit;
  field_ = field;
}

void PaletteButton::OpenPalette() {
  if (!palette_ || palette_->isHidden()) palette_ = new Tpalette_items(target_, field_);
  palette_->Activate();
}

void PaletteButton::ClosePalette() {
  // One that is hidden already is waiting in the notification area, along with our window.
  if (palette_ && palette_->isVisible()) palette_->reject();
}

}  // namespace wrenfold
