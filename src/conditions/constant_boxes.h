#pragma once

#include <QGroupBox>
#include <vector>

#include "engine/game/constant.h"

class QCheckBox;

namespace wrenfold {

/// A check box for each row of a table, of which any number may be ticked.
class ConstantBoxes : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

  /// The boxes stand in the order of the table, or in that of the names in `order`.
  void Fill(ConstantTable table, const QStringList& order = {});

  /// The ticked constants, in the order of the table.
  std::vector<std::string_view> Ticked() const;

 private:
  std::vector<std::pair<QCheckBox*, std::string_view>> boxes_;
};

}  // namespace wrenfold
