#include "actions/actionqueue.h"

#include "engine/game/animations.h"
#include "widgets/controls.h"
#include "widgets/object_choice.h"

namespace wrenfold {
namespace {

std::optional<QueueArgument> RequiredText(const QLineEdit* edit) {
  if (edit->text().isEmpty()) return std::nullopt;
  return Typed(edit);
}

}  // namespace

Tqueue::Tqueue(Script& script, QWidget* opener)
    : ActionDialog(script, opener, Buttons::MoreExitCancel) {
  ui_.setupUi(form());
  SetFootnote(
      "Choose an action, then click Okay - and more! to add another action, or Okay - exit! to "
      "make this the last action in the queue. Pressing cancel will not clear out actions already "
      "made - nothing will.");
  ui_.action->addItems(Names(QueueActions()));
  ui_.animation->addItems(Names(Animations()));
  ui_.paletteButton->WriteTagInto(ui_.itemTag);

  ui_.unique->setVisible(script.UniquePowerScript);
  ui_.tagcheck->setVisible(!script.UniquePowerScript);
  ui_.tagorpccheck->setVisible(!script.UniquePowerScript);
  ExcludeEachOther({ui_.taggedSubject, ui_.ownerSubject, ui_.pcSubject, ui_.unique});
  ExcludeEachOther({ui_.pcTarget, ui_.taggedTarget, ui_.tagorpccheck});
  KeepOnClear(ui_.subjectpanel);

  connect(ui_.action, &QComboBox::currentIndexChanged, this, &Tqueue::ShowInputPanel);
  ShowInputPanel();
  if (script.DelaySeconds != 0) RefuseDelay();
}

bool Tqueue::Send() {
  const auto subject = ChosenObject({
      {ui_.taggedSubject, ui_.subjectTag},
      {ui_.ownerSubject, ObjectRef::Owner()},
      {ui_.pcSubject, ObjectRef::PC()},
      {ui_.unique, ObjectRef::ItemTarget()},
  });
  const QueueAction* action = ChosenAction();
  const auto argument = action ? ChosenArgument(action->Input) : std::nullopt;
  if (!subject || !argument) return RunFault();

  if (!queue_) queue_ = ActionQueue{.Subject = *subject};
  EmitAssignCommand(script(), *queue_, *action, *argument);
  ui_.subjectpanel->setEnabled(false);
  return true;
}

void Tqueue::RefuseDelay() {
  ui_.delayNote->show();
  ui_.subjectpanel->setEnabled(false);
  ui_.action->setEnabled(false);
  DisableOkay();
}

void Tqueue::ShowInputPanel() {
  const QueueAction* action = ChosenAction();
  const auto needs = [action](QueueInput input) { return action && action->Input == input; };
  ui_.nonepanel->setVisible(needs(QueueInput::None));
  ui_.tagpanel->setVisible(needs(QueueInput::Tag));
  ui_.tagorpcpanel->setVisible(needs(QueueInput::TagOrPC));
  ui_.itemtreepanel->setVisible(needs(QueueInput::Item));
  ui_.animationpanel->setVisible(needs(QueueInput::Animation));
  ui_.speakpanel->setVisible(needs(QueueInput::Line));
  ui_.durationpanel->setVisible(needs(QueueInput::Duration));
  ui_.action->setEnabled(!action);
}

const QueueAction* Tqueue::ChosenAction() const {
  const int row = ui_.action->currentIndex();
  return row < 0 ? nullptr : &QueueActions()[row];
}

std::optional<QueueArgument> Tqueue::ChosenArgument(QueueInput input) const {
  switch (input) {
    case QueueInput::None:
      return std::monostate();
    case QueueInput::Tag:
      return ChosenObject({{ui_.tagcheck, ObjectRef::Owner()}, {nullptr, ui_.objectTag}});
    case QueueInput::TagOrPC:
      return ChosenObject({
          {ui_.pcTarget, ObjectRef::PC()},
          {ui_.tagorpccheck, ObjectRef::Owner()},
          {ui_.taggedTarget, ui_.targetTag},
      });
    case QueueInput::Item:
      return RequiredText(ui_.itemTag);
    case QueueInput::Animation:
      if (ui_.animation->currentIndex() < 0) return std::nullopt;
      return PlayedAnimation{ui_.animation->currentIndex(), ui_.animationSeconds->value()};
    case QueueInput::Line:
      return RequiredText(ui_.speakline);
    case QueueInput::Duration:
      return ui_.waitSeconds->value();
  }
  return std::nullopt;
}

}  // namespace wrenfold
