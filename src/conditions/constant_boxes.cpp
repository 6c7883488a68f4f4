#include "conditions/constant_boxes.h"

#include <QCheckBox>
#include <QGridLayout>

#include "widgets/controls.h"

namespace wrenfold {

void ConstantBoxes::Fill(ConstantTable table, const QStringList& order) {
  for (const GameConstant& row : table) {
    boxes_.emplace_back(new QCheckBox(ToQString(row.Name), this), row.Constant);
  }

  constexpr int kColumns = 4;
  const int rows = (static_cast<int>(table.size()) + kColumns - 1) / kColumns;
  const QStringList names = Names(table);
  auto* grid = new QGridLayout(this);
  for (int place = 0; const QString& name : order.isEmpty() ? names : order) {
    grid->addWidget(boxes_[names.indexOf(name)].first, place % rows, place / rows);
    ++place;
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
