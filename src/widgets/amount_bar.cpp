#include "widgets/amount_bar.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace wrenfold {
namespace {

constexpr int kFiguresInCharacters = 8;

}  // namespace

AmountBar::AmountBar(QWidget* parent)
    : QGroupBox(parent),
      adjustbar_(new QSlider(Qt::Horizontal)),
      adjust_(new QLineEdit("0")),
      lowest_(new QLabel),
      zero_(new QLabel),
      highest_(new QLabel) {
  adjustbar_->setObjectName("adjustbar");
  adjustbar_->setTickPosition(QSlider::TicksBelow);
  adjustbar_->setTickInterval(adjustbar_->pageStep());

  adjust_->setObjectName("adjust");
  adjust_->setReadOnly(true);
  adjust_->setFocusPolicy(Qt::NoFocus);
  adjust_->setAlignment(Qt::AlignCenter);
  adjust_->setFixedWidth(kFiguresInCharacters * fontMetrics().averageCharWidth());

  auto* scale = new QHBoxLayout;
  scale->addWidget(lowest_, 1, Qt::AlignLeft);
  scale->addWidget(zero_, 1, Qt::AlignHCenter);
  scale->addWidget(highest_, 1, Qt::AlignRight);

  auto* grid = new QGridLayout(this);
  grid->setVerticalSpacing(0);
  grid->addWidget(adjustbar_, 0, 0);
  grid->addWidget(adjust_, 0, 1);
  grid->addLayout(scale, 1, 0);

  connect(adjustbar_, &QSlider::rangeChanged, this, &AmountBar::ShowScale);
  connect(adjustbar_, &QSlider::valueChanged, this,
          [this](int value) { adjust_->setText(QString::number(value)); });
  ShowScale();
}

void AmountBar::setCaption(const QString& caption) {
  setTitle(caption);
  adjustbar_->setAccessibleName(caption);
  adjust_->setAccessibleName(caption);
}

void AmountBar::ShowScale() {
  lowest_->setNum(minimum());
  zero_->setText(minimum() == -maximum() ? "0" : "");
  highest_->setNum(maximum());
}

}  // namespace wrenfold
