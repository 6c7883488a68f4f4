#include "support/driver.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "support/audit.h"
#include "widgets/warning_panel.h"

namespace wrenfold {
namespace {

void Require(bool condition, const QString& complaint) {
  if (!condition) throw std::runtime_error(complaint.toStdString());
}

QWidget& Usable(QWidget& control) {
  Require(control.isEnabled(),
          "Disabled: " + control.objectName() + " " + control.property("text").toString());
  control.setFocus();
  return control;
}

void ReplaceText(QWidget& field, const QString& text) {
  QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&field, Qt::Key_Delete);
  // As an input method delivers it: simulated keys know only ASCII.
  QInputMethodEvent typing;
  typing.setCommitString(text);
  QApplication::sendEvent(&field, &typing);
}

}  // namespace

QWidget& Top() {
  if (QWidget* dialog = QApplication::activeModalWidget()) return *dialog;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (qobject_cast<QMainWindow*>(window) && window->isVisible()) return *window;
  }
  throw std::runtime_error("No window takes input");
}

std::string Title() { return Top().windowTitle().toStdString(); }

void Settle() {
  // A change of layout climbs one panel with each round.
  constexpr int kRounds = 6;
  for (int round = 0; round < kRounds; ++round) {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible()) Audit(*window);
  }
}

QWidget* FindShown(const QString& nameOrText, QWidget& window) {
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    if (!widget->isVisible() || widget->window() != window.window()) continue;
    const bool hasCaption = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLabel*>(widget);
    const QString caption = hasCaption ? widget->property("text").toString() : QString();
    // The system's own buttons mark their access key.
    if (widget->objectName() == nameOrText || caption == nameOrText ||
        caption == "&" + nameOrText) {
      return widget;
    }
  }
  return nullptr;
}

void Click(const QString& nameOrText, QWidget& window) {
  Click(Find<QAbstractButton>(nameOrText, window));
}

void Click(QWidget& control) {
  // Near the left end, where a check box has its box.
  const QPoint spot(std::min(control.height(), control.width()) / 2, control.height() / 2);
  QTest::mouseClick(&Usable(control), Qt::LeftButton, {}, spot);
  Settle();
}

void Pick(const QString& group, const QString& item) { Click(item, Find(group)); }

void Type(const QString& name, const QString& text) { Type(Find(name), text); }

void Type(QWidget& field, const QString& text) {
  ReplaceText(Usable(field), text);
  Settle();
}

void SetNumber(const QString& name, int value) { SetNumber(Find(name), value); }

void SetNumber(QWidget& control, int value) {
  if (auto* slider = qobject_cast<QSlider*>(&Usable(control))) {
    slider->setValue(value);
  } else {
    dynamic_cast<QSpinBox&>(control).selectAll();
    QTest::keyClicks(&control, QString::number(value));
  }
  Require(control.property("value") == value,
          control.objectName() + " does not take " + QString::number(value));
  Settle();
}

void Choose(const QString& name, const QString& item) {
  const int row = Find<QComboBox>(name).findText(item);
  Require(row >= 0, name + " has no item " + item);
  Choose(name, row);
}

void Choose(const QString& name, int row) { Choose(Find<QComboBox>(name), row); }

void Choose(QComboBox& list, int row) {
  Require(row < list.count(), list.objectName() + " has no row " + QString::number(row));
  Usable(list);
  list.showPopup();
  list.view()->setCurrentIndex(list.model()->index(row, 0));
  QTest::keyClick(list.view(), Qt::Key_Return);
  Settle();
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWidget* window = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : &Top();
  QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, key, modifiers);
  Settle();
}

void ClickCloseBox() {
  Top().close();
  Settle();
}

void ChooseFromMenu(const QString& item) {
  for (QAction* action : Top().findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
    if (action->text() != item) continue;
    Require(action->isEnabled(), "Disabled: " + item);
    action->trigger();
    return Settle();
  }
  Require(false, "No menu has the item " + item);
}

void ChooseFile(const QString& path) {
  Require(qobject_cast<QFileDialog*>(&Top()), "No file dialog is open");
  Find<QLineEdit>("fileNameEdit").setText(path);
  static_cast<QDialog&>(Top()).accept();
  Settle();
}

void SwitchAwayAndBack() {
  QWidget& window = Top();
  QApplication::setActiveWindow(nullptr);
  Settle();
  QApplication::setActiveWindow(&window);
  Settle();
}

void ElapseTimers(QObject& owner) {
  QList<QTimer*> running = owner.findChildren<QTimer*>();
  running.removeIf([](const QTimer* timer) { return !timer->isActive(); });
  for (QTimer* timer : running) {
    QTimerEvent due(timer->timerId());
    if (timer->isActive()) QApplication::sendEvent(timer, &due);
  }
  Settle();
}

bool IsShown(const QString& nameOrText) { return FindShown(nameOrText) != nullptr; }
bool IsEnabled(const QString& nameOrText) { return Find(nameOrText).isEnabled(); }
bool IsChecked(const QString& nameOrText) { return Find<QAbstractButton>(nameOrText).isChecked(); }

std::string TextOf(const QString& name) {
  const QWidget& control = Find(name);
  for (const char* property : {"text", "currentText", "plainText"}) {
    const QVariant text = control.property(property);
    if (text.isValid()) return text.toString().toStdString();
  }
  throw std::runtime_error(name.toStdString() + " shows no text");
}

std::string Warning() {
  const auto* panel = Top().findChild<WarningPanel*>(QString(), Qt::FindDirectChildrenOnly);
  return panel && panel->isVisible() ? panel->text().toStdString() : "";
}

}  // namespace wrenfold
