#pragma once

#include "ui_cast_spell.h"
#include "widgets/action_dialog.h"

namespace wrenfold {

class Tcastspell : public ActionDialog {
  Q_OBJECT

 public:
  Tcastspell(Script& script, QWidget* opener);

 signals:
  void FakeSpellHelpRequested();

 private:
  bool Send() override;

  Ui::Tcastspell ui_;
};

}  // namespace wrenfold
