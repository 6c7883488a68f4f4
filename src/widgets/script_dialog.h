#pragma once

#include "engine/script.h"
#include "widgets/dialog.h"
#include "widgets/form_defaults.h"

namespace wrenfold {

/// A dialog that adds to the script.
class ScriptDialog : public Dialog {
  Q_OBJECT

 public:
  enum class Buttons {
    /// "Okay", "Cancel".
    OkayCancel,
    /// "Okay - and more!", "Okay - exit!", "Cancel".
    MoreExitCancel,
    /// The dialog adds its own.
    Own,
  };

  ScriptDialog(Script& script, QWidget* opener, Buttons buttons);

  /// Whether the form is as it was when the window opened.
  bool IsUntouched() const { return defaults_.Hold(); }

 signals:
  /// It may have written to the script, and is still open.
  void ScriptChanged();

 protected:
  Script& script() const { return script_; }

  /// Hands the form's values to an emitter, or rejects them with `return RunFault(...);`.
  virtual bool Send() = 0;

  /// Puts every control back to the value that it had when the window opened.
  virtual void ClearForm();
  void ClearPanel(const QWidget& panel) { defaults_.Restore(panel); }
  /// Exempts a control, or all within a panel, from `ClearForm`.
  void KeepOnClear(QWidget* widget) { defaults_.Exempt(widget); }

  void SendAndClear();
  void SendAndClose();

  /// Leaves "Cancel" as the only button that works.
  void DisableOkay();

  void Prepare() override;

 private:
  Script& script_;
  FormDefaults defaults_;
  QList<QPushButton*> okayButtons_;
};

}  // namespace wrenfold
