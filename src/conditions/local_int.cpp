#include "conditions/local_int.h"

#include <algorithm>

#include "engine/emit/checks.h"
#include "engine/literals.h"
#include "widgets/controls.h"

namespace wrenfold {
namespace {

Relation ChosenRelation(const RadioGroup* group) {
  constexpr Relation kRelations[] = {Relation::Exactly, Relation::MoreThan, Relation::LessThan};
  return kRelations[group->currentIndex()];
}

}  // namespace

Tlocal::Tlocal(Script& script, QWidget* opener)
    : ScriptDialog(script, opener, Buttons::Own),
      cancelButton_(AddMainButton("Cancel", [this] { reject(); })) {
  ui_.setupUi(form());
  SetFootnote("Cancel does not remove lines already made with Ok.");
  HidePanels();

  connect(ui_.localchoice, &QComboBox::activated, this,
          [this](int row) { ShowPanel(static_cast<Type>(row)); });
  connect(ui_.partyHelpButton, &QPushButton::clicked, this, &Tlocal::PartyHelpRequested);
  for (const Type type : kTypes) {
    connect(PanelOf(type).More, &QPushButton::clicked, this, [=, this] { Confirm(type, false); });
    connect(PanelOf(type).Exit, &QPushButton::clicked, this, [=, this] { Confirm(type, true); });
  }
}

Tlocal::Panel Tlocal::PanelOf(Type type) const {
  const Panel panels[] = {
      {ui_.intpanel, ui_.intname, ui_.intMoreButton, ui_.intExitButton},
      {ui_.floatpanel, ui_.floatname, ui_.floatMoreButton, ui_.floatExitButton},
      {ui_.stringpanel, ui_.stringname, ui_.stringMoreButton, ui_.stringExitButton},
  };
  return panels[static_cast<int>(type)];
}

void Tlocal::ShowPanel(Type type) {
  const Panel panel = PanelOf(type);
  panel.Frame->show();
  panel.Name->setFocus();
  panel.More->setDefault(true);
}

void Tlocal::HidePanels() {
  ui_.intpanel->hide();
  ui_.floatpanel->hide();
  ui_.stringpanel->hide();
}

bool Tlocal::IsBegun(Type type) const {
  switch (type) {
    case Type::Int:
      return !Typed(ui_.intname).empty() || ui_.intvalue->value() != 0;
    case Type::Float:
      return !Typed(ui_.floatname).empty() || !Typed(ui_.floattext).empty();
    case Type::String:
      return !Typed(ui_.stringname).empty() || !Typed(ui_.stringtext).empty();
  }
  return false;
}

std::optional<Tlocal::Type> Tlocal::OtherBegunPanel() const {
  for (const Type type : kTypes) {
    if (type != sending_ && IsBegun(type)) return type;
  }
  return std::nullopt;
}

void Tlocal::Confirm(Type type, bool exit) {
  sending_ = type;
  if (exit && !OtherBegunPanel()) {
    SendAndClose();
  } else {
    SendAndClear();
  }
}

bool Tlocal::Send() {
  if (!IsBegun(sending_) && !OtherBegunPanel()) return true;
  const std::string name = Typed(PanelOf(sending_).Name);
  if (name.empty()) return RunFault();

  switch (sending_) {
    case Type::Int:
      EmitLocalIntCheck(script(), name, ChosenRelation(ui_.intcondition), ui_.intvalue->value());
      break;

    case Type::Float: {
      const auto literal = FloatLiteral(Typed(ui_.floattext));
      if (!literal) return RunFault();
      EmitLocalFloatCheck(script(), name, ChosenRelation(ui_.floatcondition), *literal);
      break;
    }

    case Type::String:
      EmitLocalStringCheck(script(), name, ui_.stringcondition->currentIndex() == 0,
                           Typed(ui_.stringtext));
      break;
  }
  return true;
}

void Tlocal::ClearForm() {
  // A check begun in another panel waits there for its own Ok.
  if (const auto waiting = OtherBegunPanel()) {
    ShowPanel(*waiting);
    ClearPanel(*PanelOf(sending_).Frame);
    PanelOf(sending_).Frame->hide();
    return;
  }
  ScriptDialog::ClearForm();
  ui_.localchoice->setFocus();  // Or hiding the panels would pass the focus to another button.
  HidePanels();
  cancelButton_->setDefault(true);
}

}  // namespace wrenfold
