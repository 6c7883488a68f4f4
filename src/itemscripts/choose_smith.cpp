#include "itemscripts/choose_smith.h"

#include "engine/forge/reader.h"
#include "platform/desktop.h"
#include "platform/script_file.h"
#include "widgets/prompts.h"
#include "widgets/warning_panel.h"

namespace wrenfold {

Tchoose_blacksmith::Tchoose_blacksmith(QWidget* opener) : Dialog(opener) {
  ui_.setupUi(form());
  // Or else Enter would cancel, and throw the pasted text away.
  AddButton("Cancel", [this] { reject(); })->setAutoDefault(false);
  connect(ui_.choice, &QComboBox::activated, this,
          [this](int row) { Choose(static_cast<Choice>(row)); });
  connect(ui_.copywindow, &PasteBox::Overflowed, this,
          &Tchoose_blacksmith::TransferBlacksmithScript);
}

void Tchoose_blacksmith::Choose(Choice choice) {
  ui_.choice->setCurrentIndex(-1);
  switch (choice) {
    case Choice::New:
      accept();
      emit NewScriptWanted();
      break;
    case Choice::Pasted:
      TransferBlacksmithScript(ui_.copywindow->Text());
      break;
    case Choice::FromFile:
      ChooseScriptFile(this, FileUse::Open, [this](const QString& path) { Load(path); });
      break;
  }
}

void Tchoose_blacksmith::Load(const QString& path) {
  const auto [text, failure] = LoadScriptFile(path);
  if (failure) return ReportError(this, "The script was not loaded", *failure);
  if (!TransferBlacksmithScript(text) && PasteBox::CanShow(text))
    ui_.copywindow->setPlainText(text);
}

bool Tchoose_blacksmith::TransferBlacksmithScript(const QString& text) {
  const auto read = ReadForgeScript(text.toStdString());
  if (const auto* fault = std::get_if<ForgeFault>(&read)) {
    if (*fault == ForgeFault::DamagedRecipe) Beep();
    AbortTransfer();
    return false;
  }
  accept();
  emit ScriptRead(std::get<Forge>(read));
  return true;
}

void Tchoose_blacksmith::AbortTransfer() {
  warningPanel().Show(
      "THIS SCRIPT IS NOT MADE WITH THIS ZIVIRA VIVAZAZUR\nCHOOSE ANOTHER OPTION!!!");
}

}  // namespace wrenfold
