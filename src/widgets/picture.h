#pragma once

#include <QPixmap>
#include <QWidget>

namespace wrenfold {

/// A picture that is as tall as so many lines of text, and sharp at any scale.
class Picture : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString source MEMBER source_ WRITE setSource)
  Q_PROPERTY(int lines MEMBER lines_)

 public:
  explicit Picture(QWidget* parent = nullptr);

  void setSource(const QString& source);
  void setLines(int lines) { lines_ = lines; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString source_;
  QPixmap pixmap_;
  int lines_ = 1;
};

}  // namespace wrenfold
