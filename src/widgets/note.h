#pragma once

#include <QLabel>

namespace wrenfold {

/// Advice on a tinted ground, wrapped to the width of its window.
class Note : public QLabel {
  Q_OBJECT

 public:
  explicit Note(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace wrenfold
