#include "actions/cutscene.h"

#include "engine/emit/cutscene.h"

namespace wrenfold {

Tcutscene::Tcutscene(Script& script, QWidget* opener)
    : ScriptDialog(script, opener, Buttons::OkayCancel) {
  ui_.setupUi(form());
}

bool Tcutscene::Send() {
  EmitCutscene(script(), ui_.mode->Chosen<CutsceneMode>(), ui_.fade->Chosen<Fade>(),
               /*chaseCamera=*/ui_.chaseCamera->currentIndex() == 1);
  return true;
}

}  // namespace wrenfold
