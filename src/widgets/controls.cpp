#include "widgets/controls.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <algorithm>

namespace wrenfold {

std::string Typed(const QLineEdit* edit) { return edit->text().toStdString(); }

std::optional<std::string> TypedIfChecked(const QCheckBox* box, const QLineEdit* edit) {
  if (!box->isChecked()) return std::nullopt;
  return Typed(edit);
}

std::optional<int> NumberIfChecked(const QCheckBox* box, const QSpinBox* number) {
  if (!box->isChecked()) return std::nullopt;
  return number->value();
}

bool AnyChecked(const QList<QCheckBox*>& boxes) {
  return std::ranges::any_of(boxes, &QCheckBox::isChecked);
}

void ExcludeEachOther(const QList<QCheckBox*>& boxes) {
  for (QCheckBox* box : boxes) {
    QObject::connect(box, &QCheckBox::toggled, box, [box, boxes](bool checked) {
      for (QCheckBox* other : boxes) {
        if (checked && other != box) other->setChecked(false);
      }
    });
  }
}

void KeepOpposite(QCheckBox* first, QCheckBox* second) {
  QObject::connect(first, &QCheckBox::toggled, second, [=](bool on) { second->setChecked(!on); });
  QObject::connect(second, &QCheckBox::toggled, first, [=](bool on) { first->setChecked(!on); });
}

void EnableWhileChecked(QCheckBox* box, const QList<QWidget*>& widgets) {
  for (QWidget* widget : widgets) {
    widget->setEnabled(box->isChecked());
    QObject::connect(box, &QCheckBox::toggled, widget, &QWidget::setEnabled);
  }
}

void DisableWhileAnyChecked(const QList<QCheckBox*>& boxes, QWidget* widget) {
  const auto update = [boxes, widget] { widget->setEnabled(!AnyChecked(boxes)); };
  for (QCheckBox* box : boxes) QObject::connect(box, &QCheckBox::toggled, widget, update);
  update();
}

}  // namespace wrenfold
