#include "itemscripts/black_smith.h"

#include <QKeyEvent>

#include "engine/forge/writer.h"
#include "engine/game/forge_spells.h"
#include "widgets/controls.h"
#include "widgets/warning_panel.h"

namespace wrenfold {
namespace {

/// The picture in the folder "graph" of the working directory, or else our own.
QIcon Glyph(const QString& file, const QString& builtIn) {
  const QPixmap picture("graph/" + file);
  return picture.isNull() ? QPixmap(":/pictures/" + builtIn) : picture;
}

std::optional<int> ChosenRow(const QComboBox* list) {
  if (list->currentIndex() < 0) return std::nullopt;
  return list->currentIndex();
}

QString TwinWarning(int twin) {
  return ToQString(fmt::format(
      "Recipe {} creates this item too. The script can hold only one recipe for each ResRef: in "
      "the game, the last one replaces the others.",
      twin + 1));
}

}  // namespace

Tblacksmith::Tblacksmith(Script& script, QWidget* opener, Forge& forge)
    : ScriptDialog(script, opener, Buttons::Own),
      forge_(forge),
      previous_(AddButton("Previous", [this] { Previous(); })),
      next_(AddButton("Next", [this] { Next(); })) {
  ui_.setupUi(form());
  ui_.spell->addItems(Names(ForgeSpells()));
  previous_->setIcon(Glyph("prev.bmp", "previous.png"));
  next_->setIcon(Glyph("next2.bmp", "next.png"));
  ui_.helpButton->setIcon(Glyph("help.bmp", "help.png"));
  AddMainButton("SCRIPT", [this] { SendAndClose(); })->setIcon(Glyph("star.bmp", "star.png"));

  ui_.fireMode->setCurrentIndex(static_cast<int>(forge.SmithFireMode));
  ui_.tag->setText(ToQString(forge.PendingTag));
  ui_.gold->setValue(forge.PendingGold);
  ChangeItem();
  ConnectFields();
}

void Tblacksmith::ConnectFields() {
  connect(ui_.resref, &QLineEdit::textChanged, this, &Tblacksmith::WriteCurrentItem);
  connect(ui_.tag, &QLineEdit::textChanged, this, &Tblacksmith::WriteCurrentItem);
  connect(ui_.gold, &QSpinBox::valueChanged, this, &Tblacksmith::WriteCurrentItem);
  connect(ui_.spell, &QComboBox::currentIndexChanged, this, &Tblacksmith::WriteCurrentItem);
  connect(ui_.vfx, &QComboBox::currentIndexChanged, this, &Tblacksmith::WriteCurrentItem);
  connect(ui_.fireMode, &RadioGroup::currentIndexChanged, this, &Tblacksmith::WriteCurrentItem);

  connect(ui_.addButton, &QPushButton::clicked, this, &Tblacksmith::AddTag);
  connect(ui_.addGoldButton, &QPushButton::clicked, this, &Tblacksmith::AddGold);
  connect(ui_.itemtag, &QListWidget::doubleClicked, this, &Tblacksmith::RemoveEntry);
  connect(ui_.helpButton, &QPushButton::clicked, this, &Tblacksmith::HelpWanted);
}

bool Tblacksmith::Send() {
  forge_.DropBlankRecipe();
  EmitForgeScript(script(), forge_);
  return true;
}

void Tblacksmith::keyPressEvent(QKeyEvent* event) {
  // Enter after a tag or an amount adds it. "SCRIPT" would leave it out.
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && focusWidget() == ui_.tag) return ui_.addButton->click();
  if (enter && focusWidget() == ui_.gold) return ui_.addGoldButton->click();
  if (event->key() == Qt::Key_Delete && focusWidget() == ui_.itemtag) return RemoveEntry();
  ScriptDialog::keyPressEvent(event);
}

void Tblacksmith::WriteCurrentItem() {
  TSmithItem& recipe = forge_.Current();
  recipe.ResRef = Typed(ui_.resref);
  recipe.Spell = ChosenRow(ui_.spell);
  recipe.Vfx = ChosenRow(ui_.vfx);
  forge_.SmithFireMode = ui_.fireMode->Chosen<FireMode>();
  forge_.PendingTag = Typed(ui_.tag);
  forge_.PendingGold = ui_.gold->value();
  ShowState();
}

void Tblacksmith::ChangeItem() {
  // A form that is half filled must not be written back.
  const QSignalBlocker quiet[] = {QSignalBlocker(ui_.resref), QSignalBlocker(ui_.spell),
                                  QSignalBlocker(ui_.vfx)};
  const TSmithItem& recipe = forge_.Current();
  ui_.resref->setText(ToQString(recipe.ResRef));
  ui_.spell->setCurrentIndex(recipe.Spell.value_or(-1));
  ui_.vfx->setCurrentIndex(recipe.Vfx.value_or(-1));
  ui_.itemtag->clear();
  ui_.itemtag->addItems(Names(recipe.Entries));
  ShowState();
}

void Tblacksmith::ShowState() {
  const bool hasRoom = std::ssize(forge_.Current().Entries) < kMostEntries;
  ui_.addButton->setEnabled(hasRoom && !forge_.PendingTag.empty());
  ui_.addGoldButton->setEnabled(hasRoom && forge_.PendingGold > 0);
  ui_.spell->setEnabled(forge_.SmithFireMode == FireMode::SpellCastAt);
  previous_->setEnabled(forge_.HasPrevious());
  next_->setEnabled(forge_.HasNext());
  ui_.recipe->setTitle(ToQString(
      fmt::format("Recipe {} of {}", forge_.SmithCurrentItem + 1, forge_.SmithItemCount())));

  if (const auto twin = forge_.Twin()) {
    warningPanel().Show(TwinWarning(*twin));
  } else {
    warningPanel().Dismiss();
  }
}

void Tblacksmith::Previous() {
  --forge_.SmithCurrentItem;
  ChangeItem();
  if (!previous_->isEnabled()) ui_.resref->setFocus();
}

void Tblacksmith::Next() {
  forge_.Next();
  ChangeItem();
  if (!next_->isEnabled()) ui_.resref->setFocus();
}

void Tblacksmith::AddTag() {
  ui_.tag->setFocus();
  AddEntry(forge_.PendingTag);
  ui_.tag->clear();
}

void Tblacksmith::AddGold() {
  ui_.gold->setFocus();
  AddEntry(GoldEntry(forge_.PendingGold));
  ui_.gold->setValue(0);
  ui_.gold->selectAll();
}

void Tblacksmith::AddEntry(const std::string& entry) {
  forge_.Current().Entries.push_back(entry);
  ui_.itemtag->addItem(ToQString(entry));
  ui_.itemtag->scrollToBottom();
  ShowState();
}

void Tblacksmith::RemoveEntry() {
  const int row = ui_.itemtag->currentRow();
  if (row < 0) return;
  auto& entries = forge_.Current().Entries;
  entries.erase(entries.begin() + row);
  delete ui_.itemtag->takeItem(row);
  ShowState();
}

}  // namespace wrenfold
