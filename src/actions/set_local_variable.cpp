#include "actions/set_local_variable.h"

#include "engine/literals.h"
#include "widgets/controls.h"

namespace wrenfold {

Tlocvar::Tlocvar(Script& script, QWidget* opener)
    : ActionDialog(script, opener, Buttons::MoreExitCancel) {
  ui_.setupUi(form());
  ExcludeEachOther({ui_.incbox, ui_.decbox});
  ui_.uniqueradio->setVisible(script.UniquePowerScript);
  KeepOnClear(ui_.uniqueradio);
}

bool Tlocvar::Send() {
  BindPC(/*toItemUser=*/ui_.uniqueradio->currentIndex() == 0);
  const auto stringName = TypedIfChecked(ui_.setString, ui_.stringName);
  const auto intName = TypedIfChecked(ui_.setInt, ui_.intName);
  const auto floatName = TypedIfChecked(ui_.setFloat, ui_.floatName);
  const bool choseAKind = stringName || intName || floatName;
  if (!choseAKind || stringName == "" || intName == "" || floatName == "") {
    return RunFault(
        "You must choose at least one type of variable to set!\n"
        "You must provide a name for the variable to set!");
  }
  const auto floatValue = FloatLiteral(Typed(ui_.floatValue));
  if (floatName && !floatValue) return RunFault(ui_.floatFormat->text());

  const setstruct variables = {
      .StringName = stringName.value_or(""),
      .IntName = intName.value_or(""),
      .FloatName = floatName.value_or(""),
      .FloatValue = floatValue.value_or(""),
      .StringValue = Typed(ui_.stringValue),
      .IntValue = ui_.intValue->value(),
  };
  EmitSetLocalVariable(script(), variables, ChosenIntMode());
  return true;
}

IntMode Tlocvar::ChosenIntMode() const {
  if (ui_.incbox->isChecked()) return IntMode::Increment;
  return ui_.decbox->isChecked() ? IntMode::Decrement : IntMode::Set;
}

}  // namespace wrenfold
