#include "conditions/constant_list.h"

#include <QCompleter>

#include "engine/literals.h"

namespace wrenfold {

ConstantList::ConstantList(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(NoInsert);
  setMaxVisibleItems(20);
  completer()->setCompletionMode(QCompleter::PopupCompletion);
  completer()->setFilterMode(Qt::MatchContains);
}

std::optional<std::string> ConstantList::Chosen() const {
  const QString typed = currentText().trimmed();
  const int row = findText(typed, Qt::MatchFixedString);
  const std::string text = (row < 0 ? typed : itemText(row)).toStdString();
  const bool isNumber = !text.empty() && text.find_first_not_of("0123456789") == text.npos;
  // A single word is what the user searched for, not the name of a constant.
  const bool isConstant = IsName(text) && text.find('_') != text.npos;
  if (!isNumber && !isConstant) return std::nullopt;
  return text;
}

}  // namespace wrenfold
