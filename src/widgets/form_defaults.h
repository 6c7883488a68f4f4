#pragma once

#include <QList>
#include <QVariant>
#include <vector>

class QWidget;

namespace wrenfold {

/// Remembers the values of a form's controls, so that the layout file alone states the defaults.
class FormDefaults {
 public:
  /// Leaves out a control, or all within a panel. Call it before `Record`.
  void Exempt(QWidget* widget) { exempt_ << widget; }

  void Record(QWidget& form);
  /// Restores the controls within the form, or within one of its panels.
  void Restore(const QWidget& panel) const;
  /// Whether every control still has its default.
  bool Hold() const;

 private:
  struct Value {
    QWidget* Control;
    const char* Property;
    QVariant Default;
  };

  QList<QWidget*> exempt_;
  std::vector<Value> values_;
};

}  // namespace wrenfold
