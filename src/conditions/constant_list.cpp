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
  const std::string text = currentText().trimmed().toStdString();
  const bool isNumber = !text.empty() && text.find_first_not_of("0123456789") == text.npos;
  if (!isNumber && !IsName(text)) return std::nullopt;
  return text;
}

}  // namespace wrenfold
