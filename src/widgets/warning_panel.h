#pragma once

#include <QTimer>
#include <QWidget>

class QLabel;

namespace wrenfold {

/// Tells the user, inside a dialog, why it did not accept the input. Hidden until then.
class WarningPanel : public QWidget {
  Q_OBJECT

 public:
  explicit WarningPanel(QWidget* parent = nullptr);

  /// Shows the text until further notice.
  void Show(const QString& text);
  /// Hides the panel five seconds from now.
  void InitiateCounter();
  void Dismiss();

  QString text() const;

 signals:
  /// It has appeared, gone, or changed its text.
  void Changed();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QLabel* text_;
  QTimer countdown_{this};
};

}  // namespace wrenfold
