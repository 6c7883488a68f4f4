#include "conditions/constant_boxes.h"

#include <QCheckBox>
#include <QGridLayout>

#include "widgets/controls.h"

namespace wrenfold {

void ConstantBoxes::Fill(ConstantTable table) {
  constexpr int kColumns = 4;
  const int count = static_cast<int>(table.size());
  const int rows = (count + kColumns - 1) / kColumns;
  auto* grid = new QGridLayout(this);
  for (int i = 0; i < count; ++i) {
    auto* box = new QCheckBox(ToQString(table[i].Name));
    grid->addWidget(box, i % rows, i / rows);
    boxes_.emplace_back(box, table[i].Constant);
  }
}

std::vector<std::string_view> ConstantBoxes::Ticked() const {
  std::vector<std::string_view> constants;
  for (const auto& [box, constant] : boxes_) {
    if (box->isChecked()) constants.push_back(constant);
  }
  return constants;
}

}  // namespace wrenfold
