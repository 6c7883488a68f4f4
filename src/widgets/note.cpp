#include "widgets/note.h"

#include <QPainter>

namespace wrenfold {

Note::Note(QWidget* parent) : QLabel(parent) {
  setWordWrap(true);
  setTextFormat(Qt::PlainText);
  setMargin(fontMetrics().height() / 2);
}

void Note::paintEvent(QPaintEvent* event) {
  QColor tint = palette().color(QPalette::WindowText);
  tint.setAlphaF(0.06F);
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(tint);
  painter.drawRoundedRect(rect(), margin() / 2.0, margin() / 2.0);
  painter.end();
  QLabel::paintEvent(event);
}

}  // namespace wrenfold
