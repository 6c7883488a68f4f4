#pragma once

#include "ui_help_window.h"
#include "widgets/dialog.h"

namespace wrenfold {

/// A page of layouts/help to read, and below it any scripts to copy.
class HelpWindow : public Dialog {
 protected:
  HelpWindow(QWidget* opener, const QString& title, const QString& page);

  /// Scripts stand side by side.
  void AddScript(const QString& caption, const QString& name);

 private:
  Ui::HelpWindow ui_;
};

class Tusehow : public HelpWindow {
 public:
  explicit Tusehow(QWidget* opener);
};

class Tnormscripthelp : public HelpWindow {
 public:
  explicit Tnormscripthelp(QWidget* opener);
};

class Tconcept_help : public HelpWindow {
 public:
  explicit Tconcept_help(QWidget* opener);
};

class Tcodegen : public HelpWindow {
 public:
  explicit Tcodegen(QWidget* opener);
};

class Tonce_tut : public HelpWindow {
 public:
  explicit Tonce_tut(QWidget* opener);
};

class Tpartydoc : public HelpWindow {
 public:
  explicit Tpartydoc(QWidget* opener);
};

class Twhentofire : public HelpWindow {
 public:
  explicit Twhentofire(QWidget* opener);
};

class Tfakespelldoc : public HelpWindow {
 public:
  explicit Tfakespelldoc(QWidget* opener);
};

}  // namespace wrenfold
