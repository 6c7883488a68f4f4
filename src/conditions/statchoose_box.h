#pragma once

#include <vector>

#include "conditions/stat.h"
#include "ui_statchoose_box.h"
#include "widgets/dialog.h"

namespace wrenfold {

/// Asks which of the PC's stats are to be checked.
class Tstatchoose : public Dialog {
  Q_OBJECT

 public:
  explicit Tstatchoose(QWidget* opener);

  /// In the order of `Stat`, whatever the order of ticking.
  std::vector<Stat> Ticked() const;

 signals:
  void Continued();

 private:
  Ui::Tstatchoose ui_;
};

}  // namespace wrenfold
