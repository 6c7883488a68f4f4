#pragma once

#include <QComboBox>

namespace wrenfold {

/// A list whose choice acts at once. Keys and the wheel never choose while it is closed: keys open
/// it, so that the user can walk to any item.
class ChoiceBox : public QComboBox {
  Q_OBJECT

 public:
  using QComboBox::QComboBox;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
};

}  // namespace wrenfold
