#pragma once

#include <QLineEdit>

namespace wrenfold {

/// An edit that turns letters into lower case, as the game spells its resrefs.
class ResRefEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit ResRefEdit(QWidget* parent = nullptr);
};

}  // namespace wrenfold
