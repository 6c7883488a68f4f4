#include "conditions/condition_form.h"

#include <algorithm>

#include "widgets/controls.h"
#include "widgets/manners.h"

namespace wrenfold {
namespace {

using Controls = Ui::ConditionForm;
using Reading = std::optional<Oncecheck>;

/// The place of the checked box, as an enum whose values are in the order of the boxes.
template <typename Enum>
std::optional<Enum> CheckedOf(const QList<QCheckBox*>& boxes) {
  const auto checked = std::ranges::find_if(boxes, &QCheckBox::isChecked);
  if (checked == boxes.end()) return std::nullopt;
  return static_cast<Enum>(checked - boxes.begin());
}

QList<QCheckBox*> TimeBoxes(const Controls& ui) {
  return {ui.nightcheck, ui.daycheck, ui.duskcheck, ui.dawncheck, ui.intervalcheck};
}

QList<QCheckBox*> ComparisonBoxes(const Controls& ui) {
  return {ui.exactly, ui.morethan, ui.lessthan};
}

Reading ReadItem(const Controls& ui) {
  ItemCondition item = {.Tag = Typed(ui.itemtag), .Has = ui.itemcond->OnFirst()};
  if (item.Tag.empty()) return std::nullopt;
  if (ui.equipped->isChecked()) item.Slot = InventorySlots()[ui.slot->currentIndex()].Constant;
  return item;
}

Reading ReadGold(const Controls& ui) {
  return GoldCondition{ui.goldcond->Chosen<Limit>(), ui.goldvalue->value()};
}

Reading ReadLevel(const Controls& ui) {
  return LevelCondition{ui.levelcond->Chosen<Limit>(), ui.levelvalue->value()};
}

Reading ReadClass(const Controls& ui) {
  if (ui.classes->Ticked().empty()) return std::nullopt;
  return ClassCondition{ui.classes->Ticked(), ui.classcond->OnFirst()};
}

Reading ReadClassLevel(const Controls& ui) {
  return ClassLevelCondition{Classes()[ui.levelclass->currentIndex()],
                             ui.levelclasscond->Chosen<ClassLevelCondition::Comparison>(),
                             ui.levels->value()};
}

Reading ReadRace(const Controls& ui) {
  if (ui.races->Ticked().empty()) return std::nullopt;
  return RaceCondition{ui.races->Ticked(), ui.racecond->OnFirst()};
}

Reading ReadFeat(const Controls& ui) {
  const auto feat = ui.featbox->Chosen();
  if (!feat) return std::nullopt;
  return FeatCondition{*feat, ui.featcond->OnFirst()};
}

Reading ReadJournal(const Controls& ui) { return ui.journalint->Chosen(); }

Reading ReadAbility(const Controls& ui) {
  const int row = ui.abilitychoice->currentIndex();
  if (row < 0) return std::nullopt;
  return AbilityCondition{Abilities()[row], ui.abilitycondition->Chosen<Limit>(),
                          ui.ability->value()};
}

Reading ReadAlignment(const Controls& ui) {
  const int row = ui.alignment->currentIndex();
  if (row < 0) return std::nullopt;
  return AlignmentCondition{Alignments()[row], ui.alignmentconditional->OnFirst()};
}

Reading ReadTime(const Controls& ui) {
  if (ui.intervalcheck->isChecked()) return HourInterval{ui.fromhour->value(), ui.tohour->value()};
  return CheckedOf<TimeOfDay>(TimeBoxes(ui));
}

Reading ReadLocalInt(const Controls& ui) {
  const auto comparison = CheckedOf<LocalIntCondition::Comparison>(ComparisonBoxes(ui));
  if (!comparison || ui.intname->text().isEmpty()) return std::nullopt;
  return LocalIntCondition{Typed(ui.intname), *comparison, ui.intvalue->value()};
}

Reading ReadPercent(const Controls& ui) { return PercentChance{ui.percent->value()}; }

Reading ReadDieRoll(const Controls& ui) {
  if (ui.die->currentIndex() < 0) return std::nullopt;
  return DieRoll{kDice[ui.die->currentIndex()], ui.Roll->value()};
}

Reading ReadSave(const Controls& ui) {
  if (ui.savetype->currentIndex() < 0) return std::nullopt;
  SavingThrow save = {SavingThrows()[ui.savetype->currentIndex()].Constant, ui.saveDC->value()};
  if (const int type = ui.saveAgainst->currentIndex(); type >= 0) save.Type = SaveTypes()[type];
  return save;
}

Reading ReadSkill(const Controls& ui) {
  const auto skill = ui.skilllist->Chosen();
  if (!skill || !skill->starts_with("SKILL_")) return std::nullopt;
  return SkillCheck{*skill, ui.difficulty->value()};
}

Reading ReadSubrace(const Controls& ui) {
  return SubraceCondition{Typed(ui.subrace), ui.subracecond->OnFirst()};
}

Reading ReadDeity(const Controls& ui) {
  return DeityCondition{Typed(ui.deity), ui.deitycond->OnFirst()};
}

struct Kind {
  const char* Name;
  QWidget* (*Panel)(const Controls&);
  Reading (*Read)(const Controls&);
  /// What the list of guards calls it, if that differs; null if a guard cannot ask it.
  const char* GuardName = Name;
};

template <auto Member>
QWidget* Panel(const Controls& ui) {
  return ui.*Member;
}

constexpr Kind kKinds[] = {
    {"Item restriction", Panel<&Controls::itemrestriction>, ReadItem},
    {"Gold restriction", Panel<&Controls::goldrestriction>, ReadGold},
    {"Level restriction", Panel<&Controls::levelrestriction>, ReadLevel},
    {"Class restriction", Panel<&Controls::classrestriction>, ReadClass},
    {"Level By Class restriction", Panel<&Controls::levelbyclassrestriction>, ReadClassLevel},
    {"Race restriction", Panel<&Controls::racerestriction>, ReadRace},
    {"Feat restriction", Panel<&Controls::featpanel>, ReadFeat},
    {"Journal restriction", Panel<&Controls::journalint>, ReadJournal, "Journal entry restriction"},
    {"Ability restriction", Panel<&Controls::abilitypanel>, ReadAbility},
    {"Alignment restriction", Panel<&Controls::alignmentpanel>, ReadAlignment},
    {"Time restriction", Panel<&Controls::Timepanel>, ReadTime},
    {"Check for local integer", Panel<&Controls::localpanel>, ReadLocalInt},
    {"Randomness (percentage chance)", Panel<&Controls::randompanel>, ReadPercent, "Randomness"},
    {"Randomness (Roll the dice)", Panel<&Controls::dierollpanel>, ReadDieRoll, nullptr},
    {"Saving throw", Panel<&Controls::savepanel>, ReadSave, "Success on saving throw"},
    {"Successful skill check", Panel<&Controls::skillcheckpanel>, ReadSkill,
     "Successful skillcheck"},
    {"Subrace restriction", Panel<&Controls::subracepanel>, ReadSubrace},
    {"Deity restriction", Panel<&Controls::deitypanel>, ReadDeity},
};

/// Lists the kinds that have such a name. Each item holds its row of `kKinds`.
void OfferKinds(QComboBox* list, const char* Kind::*name) {
  for (int row = 0; row < std::ssize(kKinds); ++row) {
    if (const char* text = kKinds[row].*name) list->addItem(text, row);
  }
}

const Kind& ChosenKind(const Controls& ui) { return kKinds[ui.kind->currentData().toInt()]; }

void FillLists(const Controls& ui) {
  ui.slot->addItems(Names(InventorySlots()));
  ui.classes->Fill(Classes(), {"Fighter", "Barbarian", "Bard", "Cleric", "Druid", "Ranger",
                               "Paladin", "Monk", "Wizard", "Sorcerer", "Rogue", "Arcane archer",
                               "Assassin", "Blackguard", "Harper scout", "Shadowdancer"});
  ui.levelclass->addItems(Names(Classes()));
  ui.races->Fill(Races(), {"Halfling", "Dwarf", "Elf", "Gnome", "Half-elf", "Human", "Half-orc"});
  ui.featbox->addItems(Names(Feats()));
  ui.abilitychoice->setItems(Names(Abilities()));
  ui.alignment->setItems(Names(Alignments()));
  for (const int faces : kDice) ui.die->addItem("d" + QString::number(faces), faces);
  ui.savetype->addItems(Names(SavingThrows()));
  ui.saveAgainst->addItems(Names(SaveTypes()));
  for (const GameConstant& skill : Skills()) ui.skilllist->addItem(ToQString(skill.Constant));
}

void Reword(RadioGroup* group, const QString& title, const QStringList& items) {
  group->setTitle(title);
  group->setItems(items);
}

}  // namespace

ConditionForm::ConditionForm(QWidget* parent) : QWidget(parent) {
  ui_.setupUi(this);
  FillLists(ui_);
  ui_.paletteButton->WriteTagInto(ui_.itemtag);
  EnableWhileChecked(ui_.equipped, {ui_.slot});
  ExcludeEachOther(TimeBoxes(ui_));
  EnableWhileChecked(ui_.intervalcheck, {ui_.fromhour, ui_.tohour});
  ExcludeEachOther(ComparisonBoxes(ui_));

  connect(ui_.die, &QComboBox::currentIndexChanged, this, &ConditionForm::LimitRollToDie);
  connect(ui_.kind, &QComboBox::currentIndexChanged, this, &ConditionForm::ShowChosenKind);
  ShowChosenKind();
}

void ConditionForm::AskForIf() {
  OfferKinds(ui_.kind, &Kind::Name);
  ui_.journalint->Reword("The following will only happen if PC is", "At least on ID",
                         "On less than ID");
}

void ConditionForm::AskForGuard() {
  OfferKinds(ui_.kind, &Kind::GuardName);
  const QString onlyIf = "The script will run only if player";
  Reword(ui_.itemcond, "Player", {"Must have", "Must not have"});
  ui_.goldcond->setTitle(onlyIf + " has");
  Reword(ui_.levelcond, "Player's level must be", {"More than or exactly", "Less than or exactly"});
  ui_.classcond->setTitle(onlyIf);
  ui_.levelclasscond->setTitle(onlyIf + " has");
  Reword(ui_.racecond, "Player", {"Must be one of these races", "Must not be one of these races"});
  Reword(ui_.featcond, "Player must", {"Have", "Not have"});
  Reword(ui_.subracecond, "Player", {"Must be of the subrace", "Must not be of the subrace"});
  Reword(ui_.deitycond, "Player must", {"Have the deity", "Not have the deity"});

  ui_.timeGroup->setTitle("The script will run");
  ui_.nightcheck->setText("Only at night");
  ui_.daycheck->setText("Only at day");
  ui_.duskcheck->setText("Only at dusk");
  ui_.dawncheck->setText("Only at dawn");
  ui_.intervalcheck->setText("Only within interval:");
  ui_.intnameLabel->setText("The script will run only if the local integer (variable) called:");
  ui_.intname->setAccessibleName(ui_.intnameLabel->text());
}

void ConditionForm::LockDie(int faces) {
  ui_.die->setCurrentIndex(ui_.die->findData(faces));
  ui_.die->setEnabled(false);
}

bool ConditionForm::Submit(const std::function<void(const Oncecheck&)>& emitter) {
  if (!KindChosen()) return true;
  const Reading check = ChosenKind(ui_).Read(ui_);
  if (check) {
    emitter(*check);
  } else {
    ui_.kind->setEnabled(true);
  }
  return check.has_value();
}

void ConditionForm::ShowChosenKind() {
  QWidget* panel = KindChosen() ? ChosenKind(ui_).Panel(ui_) : nullptr;
  if (panel == ui_.dierollpanel && dieRollRefused_) panel = ui_.diewarningpanel;
  for (const Kind& kind : kKinds) kind.Panel(ui_)->hide();
  ui_.diewarningpanel->hide();

  if (panel) {
    panel->show();
    FocusFirstField(*panel);
  }
  ui_.kind->setEnabled(!panel);
}

void ConditionForm::LimitRollToDie() {
  if (ui_.die->currentIndex() >= 0) ui_.Roll->setMaximum(ui_.die->currentData().toInt());
}

}  // namespace wrenfold
