#pragma once

#include <QGroupBox>
#include <functional>
#include <vector>

#include "engine/emit/stat_checks.h"

namespace wrenfold {

/// A labelled field for each of the basic skills, in two columns.
class SkillFields : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

  void FillWithRanks();
  void FillWithDifficulties();

  /// The rows whose field is not at 0, from the first skill to the last.
  std::vector<skillstruct> Chosen() const;

 private:
  struct Row {
    std::string_view Skill;
    std::function<int()> Value;
  };

  template <typename Field>
  void Fill(void (*setUp)(Field&), int (Field::*value)() const);

  std::vector<Row> rows_;
};

}  // namespace wrenfold
