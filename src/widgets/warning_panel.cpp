#include "widgets/warning_panel.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyle>

namespace wrenfold {

using namespace std::chrono_literals;

WarningPanel::WarningPanel(QWidget* parent) : QWidget(parent), text_(new QLabel) {
  auto* icon = new QLabel;
  icon->setPixmap(
      style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(fontMetrics().height() * 3 / 2));
  text_->setWordWrap(true);
  text_->setTextFormat(Qt::PlainText);

  auto* layout = new QHBoxLayout(this);
  layout->addWidget(icon);
  layout->addWidget(text_, 1);
  hide();

  countdown_.setSingleShot(true);
  connect(&countdown_, &QTimer::timeout, this, &WarningPanel::Dismiss);
}

void WarningPanel::Show(const QString& text) {
  countdown_.stop();
  text_->setText(text);
  show();
  emit Changed();
}

void WarningPanel::InitiateCounter() { countdown_.start(5s); }

void WarningPanel::Dismiss() {
  hide();
  emit Changed();
}

QString WarningPanel::text() const { return text_->text(); }

void WarningPanel::paintEvent(QPaintEvent*) {
  // Translucent, so that the system's text colour reads on it in any theme.
  const QColor amber(255, 170, 0, 80);
  QPainter(this).fillRect(rect(), amber);
}

}  // namespace wrenfold
