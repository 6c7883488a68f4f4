#pragma once

#include <QComboBox>
#include <QWidget>
#include <stdexcept>
#include <string>

// Uses the program as a person would: only the window that takes input, and only controls that are
// visible and enabled. A control is named by its text or by its name in the layout. Whatever cannot
// be done throws, which fails the test.
namespace wrenfold {

/// The window that takes input.
QWidget& Top();
std::string Title();

/// Lets the program handle all that is pending, then audits the window that takes input.
void Settle();

/// The first visible control with that name or text; null if there is none.
QWidget* FindShown(const QString& nameOrText, QWidget& window = Top());

template <typename Control = QWidget>
Control& Find(const QString& nameOrText, QWidget& window = Top()) {
  auto* control = dynamic_cast<Control*>(FindShown(nameOrText, window));
  if (!control) {
    throw std::runtime_error(
        ("\"" + window.windowTitle() + "\" shows no such control: " + nameOrText).toStdString());
  }
  return *control;
}

/// Clicks a button, a check box or a radio button.
void Click(const QString& nameOrText, QWidget& window = Top());
void Click(QWidget& control);
/// Clicks a radio button whose text stands in more than one group.
void Pick(const QString& group, const QString& item);
/// Replaces the text of an edit, a text box or an editable list.
void Type(const QString& name, const QString& text);
void Type(QWidget& field, const QString& text);
/// Types into a spin box, or moves a slider.
void SetNumber(const QString& name, int value);
void SetNumber(QWidget& control, int value);
/// Opens a list and picks an item.
void Choose(const QString& name, const QString& item);
void Choose(const QString& name, int row);
void Choose(QComboBox& list, int row);
/// Sends a key to the control that has the focus.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
void ClickCloseBox();
void ChooseFromMenu(const QString& item);
/// Answers the file dialog that is open.
void ChooseFile(const QString& path);

/// Takes the focus away from the program and gives it back.
void SwitchAwayAndBack();

/// Lets every running timer of `owner` come due, without the wait.
void ElapseTimers(QObject& owner);

bool IsShown(const QString& nameOrText);
bool IsEnabled(const QString& nameOrText);
bool IsChecked(const QString& nameOrText);
/// What an edit, a label, a spin box, a list or a text box shows.
std::string TextOf(const QString& name);
/// The text of the warning panel; empty while it is hidden.
std::string Warning();

}  // namespace wrenfold
