#pragma once

#include <QComboBox>
#include <optional>
#include <string>

namespace wrenfold {

/// A list of the game's constants, into which the user may type one from custom content. Typing
/// offers the items that contain the text.
class ConstantList : public QComboBox {
 public:
  explicit ConstantList(QWidget* parent = nullptr);

  /// The constant or number that the list shows. Nothing if it shows any other text.
  std::optional<std::string> Chosen() const;
};

}  // namespace wrenfold
