#include "widgets/visual_effect_box.h"

#include "engine/game/visual_effects.h"
#include "widgets/controls.h"

namespace wrenfold {

VisualEffectBox::VisualEffectBox(QWidget* parent) : QComboBox(parent) {
  addItem("No visual effect");
  addItems(Names(VisualEffects()));
  setCurrentIndex(-1);
}

std::optional<std::string_view> VisualEffectBox::Chosen() const {
  if (currentIndex() < 1) return std::nullopt;
  return VisualEffects()[currentIndex() - 1].Constant;
}

}  // namespace wrenfold
