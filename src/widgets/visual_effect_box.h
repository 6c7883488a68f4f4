#pragma once

#include <QComboBox>
#include <optional>
#include <string_view>

namespace wrenfold {

/// The list of visual effects, with "No visual effect" first. It starts on its prompt.
class VisualEffectBox : public QComboBox {
  Q_OBJECT

 public:
  explicit VisualEffectBox(QWidget* parent = nullptr);

  /// The VFX_ constant; nothing for the prompt and for "No visual effect".
  std::optional<std::string_view> Chosen() const;
};

}  // namespace wrenfold
