#include "conditions/pcstats_int.h"

#include <QPushButton>
#include <algorithm>

#include "engine/emit/stat_checks.h"
#include "widgets/controls.h"
#include "widgets/warning_panel.h"

namespace wrenfold {
namespace {

std::vector<GameConstant> SortedRaces() {
  std::vector<GameConstant> races(Races().begin(), Races().end());
  std::ranges::sort(races, {}, &GameConstant::Constant);
  return races;
}

}  // namespace

Tpcstats::Tpcstats(Script& script, QWidget* opener, std::vector<Stat> steps)
    : ScriptDialog(script, opener, Buttons::Own),
      leaveButton_(AddMainButton({}, [this] { LeaveStep(); })),
      steps_(std::move(steps)) {
  ui_.setupUi(form());
  FillLists();
  MakeCurrentVisible();
}

void Tpcstats::FillLists() {
  ui_.classes->Fill(Classes());
  ui_.featbox->addItems(Names(Feats()));
  ui_.abilitychoice->addItems(Names(Abilities()));
  ui_.race->addItems(Names(SortedRaces()).replaceInStrings("-", ""));
  ui_.alignment->addItems(Names(Alignments()));
  ui_.skillpanel->FillWithRanks();
  ui_.skills->Fill(BasicSkills());
  ui_.rolls->FillWithDifficulties();
  ui_.levelclass->addItems(Names(Classes()));
}

void Tpcstats::MakeCurrentVisible() {
  // The form holds one panel for each `Stat`, in that order.
  const QLayout& panels = *form()->layout();
  for (int i = 0; i < panels.count(); ++i) {
    panels.itemAt(i)->widget()->setVisible(static_cast<Stat>(i) == steps_[step_]);
  }
  leaveButton_->setText(OnLastStep() ? "Okay" : "Next");
}

void Tpcstats::LeaveStep() {
  if (OnLastStep()) return SendAndClose();
  if (!Send()) return;
  warningPanel().Dismiss();
  ++step_;
  MakeCurrentVisible();
  FocusFirstControl();
  emit ScriptChanged();
}

bool Tpcstats::Send() {
  switch (steps_[step_]) {
    case Stat::Gender:
      EmitGenderCheck(script(), ui_.gender->Chosen<Gender>());
      break;

    case Stat::Level:
      EmitLevelCheck(script(), {ui_.levelcondition->Chosen<Limit>(), ui_.level->value()});
      break;

    case Stat::Class:
      EmitClassCheck(script(), {ui_.classes->Ticked(), ui_.classcond->OnFirst()});
      break;

    case Stat::Multiclass:
      EmitMulticlassCheck(script(), ui_.multiclass->OnFirst());
      break;

    case Stat::Feat: {
      const auto feat = ui_.featbox->Chosen();
      if (!feat) return RunFault();
      EmitFeatCheck(script(), {*feat, ui_.featcondition->OnFirst()});
      break;
    }

    case Stat::Ability:
      EmitAbilityCheck(script(), {Abilities()[ui_.abilitychoice->currentIndex()],
                                  ui_.abilitycondition->Chosen<Limit>(), ui_.ability->value()});
      break;

    case Stat::Race:
      EmitRaceCheck(script(), SortedRaces()[ui_.race->currentIndex()].Constant,
                    ui_.racecondition->OnFirst());
      break;

    case Stat::Subrace:
      EmitSubraceCheck(script(), {Typed(ui_.subrace), ui_.subraceconditional->OnFirst()});
      break;

    case Stat::Alignment:
      EmitAlignmentCheck(script(), {Alignments()[ui_.alignment->currentIndex()],
                                    ui_.alignmentconditional->OnFirst()});
      break;

    case Stat::SkillRank:
      for (const skillstruct& row : ui_.skillpanel->Chosen()) EmitSkillRankCheck(script(), row);
      break;

    case Stat::HasSkill:
      for (const std::string_view skill : ui_.skills->Ticked()) EmitHasSkillCheck(script(), skill);
      break;

    case Stat::SkillRoll:
      for (const skillstruct& row : ui_.rolls->Chosen()) EmitSkillRollCheck(script(), row);
      break;

    case Stat::LevelByClass:
      EmitClassLevelCheck(script(), {Classes()[ui_.levelclass->currentIndex()],
                                     ui_.levelclasscond->Chosen<ClassLevelCondition::Comparison>(),
                                     ui_.levels->value()});
      break;
  }
  return true;
}

}  // namespace wrenfold
