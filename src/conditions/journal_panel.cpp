#include "conditions/journal_panel.h"

#include "widgets/controls.h"

namespace wrenfold {

JournalPanel::JournalPanel(QWidget* parent) : QWidget(parent) {
  ui_.setupUi(this);
  ExcludeEachOther({ui_.reached, ui_.below});
}

void JournalPanel::Reword(const QString& lead, const QString& reached, const QString& below) {
  ui_.lead->setText(lead);
  ui_.reached->setText(reached);
  ui_.below->setText(below);
}

bool JournalPanel::AnythingTyped() const {
  return !Typed(ui_.journaltag).empty() || ui_.journalID->value() != ui_.journalID->minimum();
}

std::optional<JournalCondition> JournalPanel::Chosen() const {
  if (Typed(ui_.journaltag).empty() || !AnyChecked({ui_.reached, ui_.below})) return std::nullopt;
  return JournalCondition{Typed(ui_.journaltag), ui_.reached->isChecked(), ui_.journalID->value()};
}

}  // namespace wrenfold
