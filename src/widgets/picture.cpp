#include "widgets/picture.h"

#include <QPainter>

namespace wrenfold {

Picture::Picture(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void Picture::setSource(const QString& source) {
  source_ = source;
  pixmap_.load(source);
}

QSize Picture::sizeHint() const {
  return pixmap_.size().scaled(QWIDGETSIZE_MAX, lines_ * fontMetrics().lineSpacing(),
                               Qt::KeepAspectRatio);
}

void Picture::paintEvent(QPaintEvent*) {
  const QPixmap scaled =
      pixmap_.scaled(size() * devicePixelRatioF(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  QBrush brush(scaled);
  brush.setTransform(QTransform::fromScale(1 / devicePixelRatioF(), 1 / devicePixelRatioF()));
  painter.setBrush(brush);
  const qreal corner = height() / 8.0;
  painter.drawRoundedRect(rect(), corner, corner);
}

}  // namespace wrenfold
