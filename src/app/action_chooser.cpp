#include "app/action_chooser.h"

#include "actions/actionqueue.h"
#include "actions/adjust_alignment.h"
#include "actions/adjust_reputation.h"
#include "actions/applyvisual.h"
#include "actions/attack_pc.h"
#include "actions/cast_spell.h"
#include "actions/communication.h"
#include "actions/companion.h"
#include "actions/conversation.h"
#include "actions/cutscene.h"
#include "actions/damage_pc.h"
#include "actions/delay.h"
#include "actions/destroyobject.h"
#include "actions/effect.h"
#include "actions/give_item.h"
#include "actions/give_stuff.h"
#include "actions/journal_entry.h"
#include "actions/level_up.h"
#include "actions/lights_onoff.h"
#include "actions/merchant.h"
#include "actions/misc.h"
#include "actions/openlock.h"
#include "actions/set_local_variable.h"
#include "actions/sound_object.h"
#include "actions/spawn_creature.h"
#include "actions/spawn_placeable.h"
#include "actions/store_info.h"
#include "actions/subrace_deity.h"
#include "actions/take_stuff.h"
#include "actions/teleport_pc.h"
#include "conditions/chooseif.h"
#include "conditions/inspect.h"
#include "conditions/make_else.h"
#include "engine/blocks.h"
#include "shell/help_windows.h"
#include "widgets/controls.h"

namespace wrenfold {
namespace {

void OpenCastSpell(Flow& flow) {
  flow.OpenOn<Tfakespelldoc>(flow.Open<Tcastspell>(), &Tcastspell::FakeSpellHelpRequested);
}

void OpenCompanion(Flow& flow) {
  auto* companion = flow.Open<Tcompanion>();
  QObject::connect(companion, &Tcompanion::LevelUpRequested, &flow, [&flow, companion] {
    QObject::connect(flow.Open<Tlevelup>(), &QDialog::accepted, companion, [companion] {
      // Closing it over what the user has entered there would lose that.
      if (companion->IsUntouched()) companion->accept();
    });
  });
}

struct Row {
  std::string_view Name;
  void (*OpenDialog)(Flow&);
};

constexpr Row kRows[] = {
    {"Give item(s) / XP / gold", Open<Tgivestuff>},
    {"Take item(s) / XP / gold", Open<Ttakestuff>},
    {"Adjust reputation", Open<Trepadjust>},
    {"Adjust alignment", Open<Tadjalignment>},
    {"Set local variable(s)", Open<Tlocvar>},
    {"Start merchant", Open<Tmerchant>},
    {"Attack PC", Open<Tattack>},
    {"Spawn in creature", Open<Tcrspawn>},
    {"Spawn in placeable (eg portal)", Open<Tplspawn>},
    {"Start conversation with PC", Open<Tconversation>},
    {"Teleport PC", Open<Tteleport>},
    {"Apply visual effect", Open<Tvfx>},
    {"Destroy object(s)", Open<Tdestroyobj>},
    {"Add journal entry", Open<Tentryupdate>},
    {"Create item in somebody's inventory", Open<Tgiveitem>},
    {"Deal damage to someone", Open<Tdamagepc>},
    {"Make someone cast a spell", OpenCastSpell},
    {"Lock/unlock/open/close something", Open<Tlockopen>},
    {"Apply an effect (including death!)", Open<Tapplyeffect>},
    {"Make an NPC (or PC) action queue", Open<Tqueue>},
    {"Store information about PC / party", Open<Tstoreinfo>},
    {"Turn lights on or off", Open<Tlights>},
    {"Speak string / floating text / send msg", Open<Tcommunicationform>},
    {"Sound objects, ambient sound, music", Open<Tsoundobject>},
    {"Set PC's subrace and / or deity", Open<Tsubrace_deity>},
    {"Henchmen and other followers", OpenCompanion},
    {"Cutscenes", Open<Tcutscene>},
    {"Miscellaneous functions", Open<Tmisc>},
    {"Delay the next thing you script", Open<Tdelaycommand>},
    {"Make an 'if THIS then THAT condition'", [](Flow& flow) { flow.Open<Tifchoose>(Branch::If); }},
};

QString Caption(int delaySeconds) {
  QString caption = "Event / action chooser";
  if (delaySeconds == 0) return caption;
  return caption + " - next thing you script is delayed by " + QString::number(delaySeconds) +
         (delaySeconds == 1 ? " second" : " seconds");
}

}  // namespace

Teventchooser::Teventchooser(QWidget* opener, Flow& flow) : Dialog(opener), flow_(flow) {
  ui_.setupUi(form());
  ui_.eventgroup->setItems(Names(kRows));
  ui_.ifpanel->setVisible(flow.script().NestingLevel() > 0);
  AddMainButton("SCRIPT", [this] { OpenChosenRow(); });
  AddButton("Close", [this] { accept(); });
  connect(ui_.finishIfButton, &QPushButton::clicked, this, &Teventchooser::FinishCurrentIf);
  flow.OpenOn<Tinspect>(ui_.viewStructureButton, &QPushButton::clicked);
}

void Teventchooser::Activate() {
  const Script& script = flow_.script();
  setWindowTitle(Caption(script.DelaySeconds));
  ui_.delayPicture->setVisible(script.DelaySeconds > 0);
  ui_.eventgroup->setCurrentIndex(-1);
  ui_.ifcounter->setText(QString::number(script.NestingLevel()));
  ui_.ifpanel->setVisible(script.NestingLevel() > 0);
  FocusFirstControl();
}

QPoint Teventchooser::Anchor(const QRect& mainWindow) const {
  // It stays open while the script grows, so it keeps to the right of the text.
  return {mainWindow.right() - width() / 2, mainWindow.center().y()};
}

void Teventchooser::OpenChosenRow() {
  const int row = ui_.eventgroup->currentIndex();
  if (row >= 0) kRows[row].OpenDialog(flow_);
}

void Teventchooser::FinishCurrentIf() {
  Script& script = flow_.script();
  if (script.Blocks.back().InElse) {
    CloseBlock(script);
    emit flow_.ScriptChanged();
    Activate();
  } else {
    connect(flow_.Open<Tmakeelse>(), &Tmakeelse::ElseIfRequested, this,
            [this] { flow_.Open<Tifchoose>(Branch::ElseIf); });
  }
}

}  // namespace wrenfold
