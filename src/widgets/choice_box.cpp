#include "widgets/choice_box.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <algorithm>

namespace wrenfold {

void ChoiceBox::initStyleOption(QStyleOptionComboBox* option) const {
  QComboBox::initStyleOption(option);
  if (isEnabled() || currentIndex() < 0) return;
  option->palette.setCurrentColorGroup(QPalette::Active);
  option->frame = false;
  option->subControls &= ~QStyle::SC_ComboBoxArrow;
}

void ChoiceBox::keyPressEvent(QKeyEvent* event) {
  const bool moves = (event->key() >= Qt::Key_Home && event->key() <= Qt::Key_PageDown) ||
                     event->key() == Qt::Key_F4;
  const bool types = !event->text().isEmpty() && event->text().front().isPrint();
  if (moves || types) {
    showPopup();
    view()->setCurrentIndex(model()->index(std::max(currentIndex(), 0), 0));
  } else {
    event->ignore();
  }
}

void ChoiceBox::wheelEvent(QWheelEvent* event) { event->ignore(); }

}  // namespace wrenfold
