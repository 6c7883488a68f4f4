#include "actions/conversation.h"

#include "engine/emit/social.h"
#include "widgets/controls.h"
#include "widgets/object_choice.h"

namespace wrenfold {

Tconversation::Tconversation(Script& script, QWidget* opener)
    : ActionDialog(script, opener, script.FromConversation ? Buttons::Own : Buttons::OkayCancel) {
  ui_.setupUi(form());
  ui_.speakpanel->setVisible(script.FromConversation);
  ui_.normpanel->setVisible(!script.FromConversation);
  if (script.FromConversation) AddCloseButton("Okay");

  ExcludeEachOther({ui_.defaultfile, ui_.cfile});
  DisableWhileAnyChecked({ui_.owner}, ui_.talktag);

  // With an item the PC is the speaker, and a PC has no conversation of his own.
  ui_.uniquepanel->setVisible(script.UniquePowerScript);
  ui_.speakerpanel->setVisible(!script.UniquePowerScript);
  ui_.cfile->setChecked(script.UniquePowerScript);
  ui_.defaultfile->setDisabled(script.UniquePowerScript);
}

bool Tconversation::Send() {
  const auto speaker = ChosenSpeaker();
  const auto file = ChosenFile();
  if (!speaker || !file) {
    return RunFault("Insufficient data provided. Fill in all required info, please");
  }
  EmitStartConversation(script(), *speaker, *file);
  return true;
}

std::optional<ObjectRef> Tconversation::ChosenSpeaker() const {
  if (script().UniquePowerScript) return ObjectRef::PC();
  return ChosenObject({{ui_.owner, ObjectRef::Owner()}, {nullptr, ui_.talktag}});
}

std::optional<std::string> Tconversation::ChosenFile() const {
  if (ui_.defaultfile->isChecked()) return "";
  const auto file = TypedIfChecked(ui_.cfile, ui_.convfile);
  return file == "" ? std::nullopt : file;
}

}  // namespace wrenfold
