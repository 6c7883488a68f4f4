#pragma once

#include <QList>
#include <QStringList>
#include <optional>
#include <string>
#include <string_view>

class QCheckBox;
class QLineEdit;
class QSpinBox;
class QWidget;

namespace wrenfold {

inline QString ToQString(std::string_view text) { return QString::fromUtf8(text); }

/// What the user has typed.
std::string Typed(const QLineEdit* edit);

// The value of a field that counts only while its box is checked.
std::optional<std::string> TypedIfChecked(const QCheckBox* box, const QLineEdit* edit);
std::optional<int> NumberIfChecked(const QCheckBox* box, const QSpinBox* number);

/// The items of a list: the `Name` of each row of a table, or the rows themselves if they are
/// texts.
template <typename Table>
QStringList Names(const Table& table) {
  QStringList names;
  for (const auto& row : table) {
    if constexpr (requires { row.Name; }) {
      names << ToQString(row.Name);
    } else {
      names << ToQString(row);
    }
  }
  return names;
}

bool AnyChecked(const QList<QCheckBox*>& boxes);

/// Checking one box unchecks the others. All may be unchecked.
void ExcludeEachOther(const QList<QCheckBox*>& boxes);

/// Exactly one of the two is checked: clicking either turns both over.
void KeepOpposite(QCheckBox* first, QCheckBox* second);

/// The widgets are enabled exactly while the box is checked.
void EnableWhileChecked(QCheckBox* box, const QList<QWidget*>& widgets);

/// The widget is enabled exactly while none of the boxes is checked.
void DisableWhileAnyChecked(const QList<QCheckBox*>& boxes, QWidget* widget);

}  // namespace wrenfold
