#include "widgets/form_defaults.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <algorithm>

#include "widgets/radio_group.h"

namespace wrenfold {
namespace {

/// The property that holds what the user enters; null for what is no control.
const char* ValueProperty(const QWidget* widget) {
  if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
    return list->isEditable() ? "currentText" : "currentIndex";
  }
  if (qobject_cast<const RadioGroup*>(widget)) return "currentIndex";
  if (qobject_cast<const QCheckBox*>(widget)) return "checked";
  if (qobject_cast<const QLineEdit*>(widget)) return "text";
  if (qobject_cast<const QSpinBox*>(widget)) return "value";
  if (qobject_cast<const QAbstractSlider*>(widget)) return "value";
  return nullptr;
}

}  // namespace

void FormDefaults::Record(QWidget& form) {
  if (!form.layout()) return;  // A tree or a text box: its scroll bars are not the user's input.
  for (QWidget* child : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (exempt_.contains(child)) continue;
    if (const char* property = ValueProperty(child)) {
      values_.push_back({child, property, child->property(property)});
    } else {
      Record(*child);
    }
  }
}

void FormDefaults::Restore(const QWidget& panel) const {
  for (const Value& value : values_) {
    if (panel.isAncestorOf(value.Control))
      value.Control->setProperty(value.Property, value.Default);
  }
}

bool FormDefaults::Hold() const {
  return std::ranges::all_of(values_, [](const Value& value) {
    return value.Control->property(value.Property) == value.Default;
  });
}

}  // namespace wrenfold
