#include "actions/communication.h"

#include "engine/emit/communication.h"
#include "widgets/controls.h"
#include "widgets/object_choice.h"

namespace wrenfold {

Tcommunicationform::Tcommunicationform(Script& script, QWidget* opener)
    : ActionDialog(script, opener, Buttons::MoreExitCancel) {
  ui_.setupUi(form());
  ui_.theowner->setVisible(!script.UniquePowerScript && !script.FromConversation);
  ui_.targeted->setVisible(script.UniquePowerScript);
  ExcludeEachOther({ui_.pc, ui_.tagged, ui_.targeted, ui_.theowner});
  connect(ui_.receiver, &RadioGroup::currentIndexChanged, this, [this] {
    ui_.speakerpanel->setEnabled(ui_.receiver->Chosen<SpeakMode>() == SpeakMode::Spoken);
  });
}

bool Tcommunicationform::Send() {
  EmitPCIsItemActivator(script());
  const std::string text = Typed(ui_.tospeak);
  const auto mode = ui_.receiver->Chosen<SpeakMode>();
  const auto speaker = ChosenObject({
      {ui_.pc, ObjectRef::PC()},
      {ui_.tagged, ui_.thetag},
      {ui_.theowner, ObjectRef::Owner()},
      {ui_.targeted, ObjectRef::ItemTarget()},
  });
  if (text.empty() || (mode == SpeakMode::Spoken && !speaker)) return RunFault();
  EmitSpeak(script(), text, mode, speaker.value_or(ObjectRef::PC()));
  return true;
}

}  // namespace wrenfold
