#include "conditions/statchoose_box.h"

namespace wrenfold {

Tstatchoose::Tstatchoose(QWidget* opener) : Dialog(opener) {
  ui_.setupUi(form());
  AddMainButton("Continue", [this] { emit Continued(); });
  AddButton("Cancel", [this] { reject(); });
}

std::vector<Stat> Tstatchoose::Ticked() const {
  const std::pair<Stat, const QCheckBox*> boxes[] = {
      {Stat::Gender, ui_.gender},
      {Stat::Level, ui_.level},
      {Stat::Class, ui_.classes},
      {Stat::Multiclass, ui_.multiclass},
      {Stat::Feat, ui_.feat},
      {Stat::Ability, ui_.ability},
      {Stat::Race, ui_.race},
      {Stat::Subrace, ui_.subrace},
      {Stat::Alignment, ui_.alignment},
      {Stat::SkillRank, ui_.skillRank},
      {Stat::HasSkill, ui_.hasSkill},
      {Stat::SkillRoll, ui_.skillRoll},
      {Stat::LevelByClass, ui_.levelByClass},
  };
  std::vector<Stat> ticked;
  for (const auto& [stat, box] : boxes) {
    if (box->isChecked()) ticked.push_back(stat);
  }
  return ticked;
}

}  // namespace wrenfold
