#pragma once

#include "engine/emit/effect.h"
#include "engine/game/effects.h"
#include "ui_effect.h"
#include "widgets/action_dialog.h"

namespace wrenfold {

class Tapplyeffect : public ActionDialog {
 public:
  Tapplyeffect(Script& script, QWidget* opener);

 private:
  bool Send() override;

  QWidget* PanelFor(EffectInput input) const;
  /// The effect with the values of its panel; nothing if one of them is missing.
  std::optional<Effect> WithArguments(const EffectKind& kind) const;
  std::optional<std::string_view> GetAbilityName() const;

  Ui::Tapplyeffect ui_;
};

}  // namespace wrenfold
