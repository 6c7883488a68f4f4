#pragma once

#include <QGroupBox>
#include <QSlider>

class QLabel;
class QLineEdit;

namespace wrenfold {

/// A titled slider, with its scale below it and its position in figures beside it.
class AmountBar : public QGroupBox {
  Q_OBJECT
  Q_PROPERTY(QString caption READ title WRITE setCaption)
  Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
  Q_PROPERTY(int maximum READ maximum WRITE setMaximum)

 public:
  explicit AmountBar(QWidget* parent = nullptr);

  void setCaption(const QString& caption);

  int minimum() const { return adjustbar_->minimum(); }
  int maximum() const { return adjustbar_->maximum(); }
  void setMinimum(int minimum) { adjustbar_->setMinimum(minimum); }
  void setMaximum(int maximum) { adjustbar_->setMaximum(maximum); }

  int value() const { return adjustbar_->value(); }

 private:
  void ShowScale();

  QSlider* adjustbar_;
  QLineEdit* adjust_;
  QLabel* lowest_;
  QLabel* zero_;
  QLabel* highest_;
};

}  // namespace wrenfold
