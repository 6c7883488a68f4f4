#pragma once

#include <QWidget>
#include <optional>

#include "engine/condition.h"
#include "ui_journal_panel.h"

namespace wrenfold {

/// Asks how far the PC must have come in a quest.
class JournalPanel : public QWidget {
 public:
  explicit JournalPanel(QWidget* parent = nullptr);

  void Reword(const QString& lead, const QString& reached, const QString& below);

  bool AnythingTyped() const;
  /// Nothing without a tag, or while neither box is ticked.
  std::optional<JournalCondition> Chosen() const;

 private:
  Ui::JournalPanel ui_;
};

}  // namespace wrenfold
