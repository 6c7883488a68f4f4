#include "widgets/radio_group.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QRadioButton>

namespace wrenfold {
namespace {

class Item : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 private:
  /// While nothing is chosen, Qt's arrow keys move the focus and choose nothing.
  void keyPressEvent(QKeyEvent* event) override {
    QRadioButton::keyPressEvent(event);
    auto* reached = qobject_cast<QRadioButton*>(window()->focusWidget());
    const bool arrow = event->key() >= Qt::Key_Left && event->key() <= Qt::Key_Down;
    if (arrow && reached && reached->group() == group()) reached->setChecked(true);
  }
};

}  // namespace

RadioGroup::RadioGroup(QWidget* parent) : QGroupBox(parent), grid_(new QGridLayout(this)) {
  connect(&buttons_, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
    if (checked) setCurrentIndex(index);
  });
  connect(&buttons_, &QButtonGroup::idClicked, this, &RadioGroup::Picked);
}

QStringList RadioGroup::items() const {
  QStringList items;
  for (const QAbstractButton* button : buttons_.buttons()) items << button->text();
  return items;
}

void RadioGroup::setItems(const QStringList& items) {
  if (isFlat()) {
    setContentsMargins({});
    grid_->setContentsMargins({});
  }
  qDeleteAll(buttons_.buttons());
  const int count = static_cast<int>(items.size());
  const int rows = (count + columns_ - 1) / columns_;
  for (int i = 0; i < count; ++i) {
    auto* button = new Item(items[i]);
    buttons_.addButton(button, i);
    grid_->addWidget(button, i % rows, i / rows);
  }
  ShowChoice();
}

void RadioGroup::setCurrentIndex(int index) {
  if (std::exchange(index_, index) == index) return;
  ShowChoice();
  emit currentIndexChanged(index);
}

void RadioGroup::paintEvent(QPaintEvent* event) {
  if (!isFlat()) QGroupBox::paintEvent(event);
}

void RadioGroup::ShowChoice() {
  if (QAbstractButton* chosen = buttons_.button(index_)) return chosen->setChecked(true);

  // An exclusive group never gives up its choice, and lets Tab stop only at the last one.
  buttons_.setExclusive(false);
  for (QAbstractButton* button : buttons_.buttons()) {
    button->setChecked(false);
    button->setFocusPolicy(Qt::StrongFocus);
  }
  buttons_.setExclusive(true);
}

}  // namespace wrenfold
