#include "conditions/skill_fields.h"

#include <QComboBox>
#include <QFormLayout>
#include <QSpinBox>

#include "widgets/controls.h"

namespace wrenfold {
namespace {

constexpr int kHighestRank = 99;
constexpr int kGutterInCharacters = 4;

}  // namespace

template <typename Field>
void SkillFields::Fill(void (*setUp)(Field&), int (Field::*value)() const) {
  auto* left = new QFormLayout;
  auto* right = new QFormLayout;
  auto* columns = new QHBoxLayout(this);
  columns->addLayout(left);
  columns->addSpacing(kGutterInCharacters * fontMetrics().averageCharWidth());
  columns->addLayout(right);

  const std::vector<GameConstant> skills = BasicSkills();
  for (const GameConstant& skill : skills) {
    auto* field = new Field;
    field->setObjectName(ToQString(skill.Constant));
    field->setAccessibleName(ToQString(skill.Name));
    field->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setUp(*field);
    (rows_.size() * 2 < skills.size() ? left : right)->addRow(field->accessibleName(), field);
    rows_.push_back({skill.Constant, std::bind_front(value, field)});
  }
}

void SkillFields::FillWithRanks() {
  Fill<QSpinBox>([](QSpinBox& rank) { rank.setMaximum(kHighestRank); }, &QSpinBox::value);
}

void SkillFields::FillWithDifficulties() {
  Fill<QComboBox>([](QComboBox& list) { list.addItems(Names(Difficulties())); },
                  &QComboBox::currentIndex);
}

std::vector<skillstruct> SkillFields::Chosen() const {
  std::vector<skillstruct> chosen;
  for (const Row& row : rows_) {
    if (row.Value() != 0) chosen.push_back({row.Skill, row.Value()});
  }
  return chosen;
}

}  // namespace wrenfold
