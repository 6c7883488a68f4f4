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
  /// Locked on its choice, it looks like a heading: greyed out, it would be hard to read.
  void initStyleOption(QStyleOptionComboBox* option) const override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
};

}  // namespace wrenfold
