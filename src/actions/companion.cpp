#include "actions/companion.h"

#include "widgets/controls.h"
#include "widgets/object_choice.h"

namespace wrenfold {
namespace {

void UncheckWith(QCheckBox* box, QCheckBox* dependent) {
  QObject::connect(box, &QCheckBox::toggled, dependent, [dependent](bool checked) {
    if (!checked) dependent->setChecked(false);
  });
}

Dismissal ChosenDismissal(const QCheckBox* release, const QCheckBox* destroy) {
  if (!release->isChecked()) return Dismissal::None;
  return destroy->isChecked() ? Dismissal::Destroy : Dismissal::Release;
}

}  // namespace

Tcompanion::Tcompanion(Script& script, QWidget* opener)
    : ActionDialog(script, opener, Buttons::OkayCancel) {
  ui_.setupUi(form());
  ui_.addnpc->setVisible(script.FromConversation);
  ui_.uniqueradio->setVisible(script.UniquePowerScript);
  LinkBoxes();
  connect(ui_.levelUpButton, &QPushButton::clicked, this, &Tcompanion::LevelUpRequested);
}

bool Tcompanion::Send() {
  QWidget* gap = FirstGap();
  if (gap) gap->setFocus();
  if (gap || !ChoseAnAction()) return RunFault("Insufficient data provided.");
  BindPC(/*toItemUser=*/ui_.uniqueradio->currentIndex() == 0);
  EmitCompanionActions(script(), ChosenActions());
  return true;
}

void Tcompanion::LinkBoxes() {
  KeepOpposite(ui_.summonPermanently, ui_.summonTemporarily);
  KeepOpposite(ui_.dominatePermanently, ui_.dominateTemporarily);
  UncheckWith(ui_.removehench, ui_.destroyhench);
  UncheckWith(ui_.unpossess, ui_.destroyfamiliar);
  UncheckWith(ui_.releasesummoned, ui_.destroysummoned);
  UncheckWith(ui_.releasedominated, ui_.destroydominated);
  connect(ui_.removehench, &QCheckBox::toggled, ui_.onlytag, &QWidget::setEnabled);
  connect(ui_.removehench, &QCheckBox::toggled, ui_.removetag, &QWidget::setEnabled);
  connect(ui_.destroyfamiliar, &QCheckBox::toggled, this, [this](bool checked) {
    if (checked) ui_.unpossess->setChecked(true);
  });
  connect(ui_.nuke, &QCheckBox::toggled, this, [this](bool checked) {
    if (checked) CheckAllForNuke();
  });
}

void Tcompanion::CheckAllForNuke() {
  ui_.destroyhench->setChecked(false);
  for (QCheckBox* box :
       {ui_.removehench, ui_.destroyfamiliar, ui_.destroyanimal, ui_.releasesummoned,
        ui_.destroysummoned, ui_.releasedominated, ui_.destroydominated}) {
    box->setChecked(true);
  }
}

bool Tcompanion::ChoseAnAction() const {
  return AnyChecked({ui_.addnpc, ui_.addhenchman, ui_.removehench, ui_.unpossess, ui_.destroyanimal,
                     ui_.releasesummoned, ui_.releasedominated, ui_.summonfamiliar,
                     ui_.summonanimal, ui_.summoncreature, ui_.dominatecreature});
}

QWidget* Tcompanion::FirstGap() const {
  const std::pair<const QCheckBox*, QCheckBox*> neededBoxes[] = {
      {ui_.onlytag, ui_.removehench},
      {ui_.destroyhench, ui_.removehench},
      {ui_.destroysummoned, ui_.releasesummoned},
      {ui_.destroydominated, ui_.releasedominated},
  };
  const std::pair<const QCheckBox*, QLineEdit*> neededTexts[] = {
      {ui_.addhenchman, ui_.henchmantag},
      {ui_.onlytag, ui_.removetag},
      {ui_.summoncreature, ui_.summonresref},
      {ui_.dominatecreature, ui_.dominatetag},
  };
  const auto counts = [](const QCheckBox* box) { return box->isChecked() && box->isEnabled(); };
  for (const auto& [box, needed] : neededBoxes) {
    if (counts(box) && !needed->isChecked()) return needed;
  }
  for (const auto& [box, edit] : neededTexts) {
    if (counts(box) && edit->text().isEmpty()) return edit;
  }
  return nullptr;
}

CompanionActions Tcompanion::ChosenActions() const {
  return {
      .Henchman = ChosenDismissal(ui_.removehench, ui_.destroyhench),
      .OnlyHenchmanTagged = TypedIfChecked(ui_.onlytag, ui_.removetag),
      .NewHenchman =
          ChosenObject({{ui_.addnpc, ObjectRef::Owner()}, {ui_.addhenchman, ui_.henchmantag}}),
      .Familiar = ChosenDismissal(ui_.unpossess, ui_.destroyfamiliar),
      .DestroyAnimal = ui_.destroyanimal->isChecked(),
      .Summoned = ChosenDismissal(ui_.releasesummoned, ui_.destroysummoned),
      .Dominated = ChosenDismissal(ui_.releasedominated, ui_.destroydominated),
      .SummonFamiliar = ui_.summonfamiliar->isChecked(),
      .SummonAnimal = ui_.summonanimal->isChecked(),
      .SummonResRef = TypedIfChecked(ui_.summoncreature, ui_.summonresref),
      .SummonVisual = ui_.summonVisual->Chosen(),
      .SummonSeconds = NumberIfChecked(ui_.summonTemporarily, ui_.summonSeconds),
      .Dominate = ChosenObject({{ui_.dominatecreature, ui_.dominatetag}}),
      .DominateSeconds = NumberIfChecked(ui_.dominateTemporarily, ui_.dominateSeconds),
  };
}

}  // namespace wrenfold
