#include "widgets/manners.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLayout>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>

namespace wrenfold {
namespace {

class WheelGuard : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* field, QEvent* event) override {
    if (event->type() != QEvent::Wheel || static_cast<QWidget*>(field)->hasFocus()) return false;
    event->ignore();  // The form scrolls instead.
    return true;
  }
};

/// Some styles open a list as a menu, which fills the screen and has no scroll bar.
void ScrollIfLong(QComboBox& list) {
  if (list.count() <= list.maxVisibleItems()) return;
  // Or else the change of style measures each of several hundred items.
  static_cast<QListView*>(list.view())->setUniformItemSizes(true);
  list.setStyleSheet("QComboBox { combobox-popup: 0 }");
}

void Collect(QWidget& widget, QList<QWidget*>& controls);

void Collect(const QLayout& layout, QList<QWidget*>& controls) {
  for (int i = 0; i < layout.count(); ++i) {
    QLayoutItem& item = *layout.itemAt(i);
    if (item.widget()) Collect(*item.widget(), controls);
    if (item.layout()) Collect(*item.layout(), controls);
  }
}

void Collect(QWidget& widget, QList<QWidget*>& controls) {
  if (widget.focusPolicy() != Qt::NoFocus) controls << &widget;
  if (auto* scroller = qobject_cast<QScrollArea*>(&widget)) Collect(*scroller->widget(), controls);
  if (widget.layout()) Collect(*widget.layout(), controls);
}

}  // namespace

QList<QWidget*> ControlsInReadingOrder(QWidget& parent) {
  QList<QWidget*> controls;
  Collect(parent, controls);
  return controls;
}

bool FocusFirstField(QWidget& parent) {
  // A button with the focus would take Enter away from the main button.
  for (QWidget* control : ControlsInReadingOrder(parent)) {
    if (control->isVisibleTo(parent.window()) && control->isEnabled() &&
        !qobject_cast<QPushButton*>(control) && (control->focusPolicy() & Qt::TabFocus)) {
      // Typing replaces a number, rather than adding digits to it.
      if (auto* number = qobject_cast<QAbstractSpinBox*>(control)) number->selectAll();
      control->setFocus();
      return true;
    }
  }
  return false;
}

void TeachManners(QWidget& window) {
  auto* guard = new WheelGuard(&window);
  QWidget* previous = nullptr;
  for (QWidget* control : ControlsInReadingOrder(window)) {
    if (previous) QWidget::setTabOrder(previous, control);
    previous = control;

    if (qobject_cast<QAbstractSpinBox*>(control) || qobject_cast<QComboBox*>(control) ||
        qobject_cast<QAbstractSlider*>(control)) {
      control->setFocusPolicy(Qt::StrongFocus);
      control->installEventFilter(guard);
    }
    if (auto* list = qobject_cast<QComboBox*>(control)) ScrollIfLong(*list);
  }
}

void MakePromptsReadable() {
  QColor prompt = QApplication::palette().color(QPalette::Text);
  prompt.setAlphaF(0.65F);
  QPalette onlyPrompts;
  onlyPrompts.setColor(QPalette::PlaceholderText, prompt);
  QApplication::setPalette(onlyPrompts);
}

}  // namespace wrenfold
