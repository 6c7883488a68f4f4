#include "app/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QScreen>

#include "app/action_chooser.h"
#include "app/checks.h"
#include "app/shell.h"
#include "conditions/iffollower.h"
#include "conditions/other_restrict.h"
#include "conditions/restraint_norm.h"
#include "itemscripts/acquire_item.h"
#include "itemscripts/black_smith.h"
#include "itemscripts/choose_smith.h"
#include "itemscripts/unique_power.h"
#include "platform/script_file.h"
#include "shell/confirm_clear.h"
#include "shell/heartbeat_notice.h"
#include "shell/help_windows.h"
#include "shell/if_warning.h"
#include "widgets/controls.h"
#include "widgets/manners.h"
#include "widgets/prompts.h"

namespace wrenfold {

Tmain::Tmain(std::unique_ptr<NotificationArea> area) {
  ui_.setupUi(this);
  shell_ = std::make_unique<Shell>(*this, ui_, flow_, std::move(area));
  ui_.calledfrom->addItems(Names(Events()));
  TeachManners(*centralWidget());
  Clear();

  connect(&flow_, &Flow::ScriptChanged, this, [this] { ui_.scriptwindow->Show(script_); });
  connect(&flow_, &Flow::MainWindowActivated, this,
          [this] { ui_.conditional->setCurrentIndex(-1); });

  connect(ui_.scripttype, &QComboBox::activated, this,
          [this](int row) { ChooseScriptType(static_cast<ScriptType>(row)); });
  connect(ui_.calledfrom, &QComboBox::activated, this,
          [this](int row) { ChooseEvent(static_cast<Event>(row)); });
  connect(ui_.conditional, &QComboBox::activated, this, [this](int row) { OpenCheck(flow_, row); });
  connect(ui_.addMoreButton, &QPushButton::clicked, this, &Tmain::AddMore);

  connect(ui_.copyButton, &QPushButton::clicked, this, &Tmain::Copy);
  connect(ui_.saveAction, &QAction::triggered, this, &Tmain::Save);
  connect(ui_.clearButton, &QPushButton::clicked, this, &Tmain::ConfirmClear);
  connect(ui_.clearAction, &QAction::triggered, this, &Tmain::ConfirmClear);

  connect(ui_.notOnlyPCsAction, &QAction::toggled, this,
          [this](bool checked) { script_.FiresOnlyForPCs = !checked; });

  resize(sizeHint());
  move(screen()->availableGeometry().center() - rect().center());
}

Tmain::~Tmain() = default;

QSize Tmain::sizeHint() const {
  // Wide enough that the script shows beside a dialog.
  const QSize roomy(170 * fontMetrics().averageCharWidth(), 44 * fontMetrics().lineSpacing());
  return roomy.boundedTo(screen()->availableSize() * 0.9);
}

void Tmain::ChooseScriptType(ScriptType type) {
  // The forge replaces the script only when it writes its own.
  if (type != ScriptType::Forge) {
    if (forge_ && forge_->SmithItems != recipesAsRead_) return ConfirmLeavingForge(type);
    forge_.reset();
    ResetChoices();
    EmitSkeleton(script_, type);
    ui_.scriptwindow->Show(script_);
  }
  ui_.scripttype->setEnabled(false);

  switch (type) {
    case ScriptType::Conditional:
      ui_.conditional->show();
      ui_.conditional->setFocus();
      break;

    case ScriptType::Normal:
      ui_.normalpanel->show();
      ui_.calledfrom->setFocus();
      break;

    case ScriptType::Forge:
      OpenForgeChooser();
      break;

    case ScriptType::UniquePower:
      connect(flow_.Open<Tuniquepower>(), &Dialog::Closed, this, &Tmain::OpenActionChooser);
      break;

    case ScriptType::Acquire:
      OpenAcquirePrologue();
      break;
  }
}

void Tmain::OpenForgeChooser() {
  auto* chooser = flow_.Open<Tchoose_blacksmith>();
  connect(chooser, &QDialog::rejected, this, &Tmain::OfferScriptTypes);
  connect(chooser, &Tchoose_blacksmith::NewScriptWanted, this, [this] {
    forge_ = Forge();
    OpenForge();
  });
  connect(chooser, &Tchoose_blacksmith::ScriptRead, this, [this](const Forge& read) {
    forge_ = read;
    recipesAsRead_ = read.SmithItems;
    // Someone who only looked into a script is free to make another kind.
    connect(OpenForge(), &Dialog::Closed, this, [this] { ui_.scripttype->setEnabled(true); });
  });
}

Dialog* Tmain::OpenForge() {
  ui_.scripttype->setCurrentIndex(static_cast<int>(ScriptType::Forge));
  ui_.scripttype->setEnabled(false);
  auto* forge = flow_.Open<Tblacksmith>(*forge_);
  flow_.OpenOn<Twhentofire>(forge, &Tblacksmith::HelpWanted);
  connect(forge, &Dialog::Closed, this, &Tmain::OfferMore);
  return forge;
}

void Tmain::ConfirmLeavingForge(ScriptType type) {
  auto* question = flow_.Open<Tconfirmclear>();
  connect(question, &QDialog::rejected, this,
          [this] { ui_.scripttype->setCurrentIndex(static_cast<int>(ScriptType::Forge)); });
  connect(question, &QDialog::accepted, this, [this, type] {
    forge_.reset();
    ChooseScriptType(type);
  });
}

void Tmain::OpenAcquirePrologue() {
  auto* prologue = flow_.Open<Tacquire>();
  connect(prologue, &QDialog::accepted, this, &Tmain::OpenActionChooser);
  connect(prologue, &QDialog::rejected, this, &Tmain::OfferScriptTypes);
}

void Tmain::ChooseEvent(Event event) {
  EmitEvent(script_, event);
  ui_.calledfrom->setEnabled(false);

  if (event == Event::Conversation) {
    OpenActionChooser();
  } else if (event == Event::Kill) {
    connect(flow_.Open<Tfollowers>(), &Dialog::Closed, this, &Tmain::AskForRestrictions);
  } else if (event == Event::Heartbeat) {
    connect(flow_.Open<Theartbeatnotice>(), &Dialog::Closed, this, &Tmain::AskForRestrictions);
  } else {
    AskForRestrictions();
  }
}

void Tmain::AskForRestrictions() {
  const auto* question = flow_.Open<Trestraint>();
  connect(question, &Dialog::Closed, this, [this, question] {
    if (question->WantsOtherRestrictions()) {
      connect(flow_.Open<Totherrestrictions>(), &Dialog::Closed, this, &Tmain::OpenActionChooser);
    } else {
      OpenActionChooser();
    }
  });
}

void Tmain::AddMore() {
  if (forge_) {
    OpenForge();
  } else {
    OpenActionChooser();
  }
}

void Tmain::OfferMore() {
  ui_.addMoreButton->show();
  ui_.copyButton->setFocus();
}

void Tmain::OpenActionChooser() {
  ui_.notOnlyPCsAction->setEnabled(false);
  connect(flow_.Open<Teventchooser>(flow_), &Dialog::Closed, this, &Tmain::OfferMore);
  shell_->ShowReadyNoticeIfDue();
}

void Tmain::Copy() {
  if (script_.NestingLevel() > 0) {
    flow_.Open<Tifwarning>();
    return;
  }
  ui_.scriptwindow->selectAll();
  QApplication::clipboard()->setText(ToQString(WholeText(script_)));
}

void Tmain::Save() {
  ChooseScriptFile(this, FileUse::Save, [this](const QString& path) {
    if (const auto reason = SaveScriptFile(path, ToQString(WholeText(script_)))) {
      ReportError(this, "The script was not saved", *reason);
    }
  });
}

void Tmain::ConfirmClear() {
  connect(flow_.Open<Tconfirmclear>(), &QDialog::accepted, this, &Tmain::Clear);
}

void Tmain::Clear() {
  script_ = {};
  forge_.reset();
  ui_.scriptwindow->Show(script_);
  ResetChoices();
  OfferScriptTypes();
  ui_.notOnlyPCsAction->setChecked(false);
  ui_.notOnlyPCsAction->setEnabled(true);
  shell_->RearmReadyNotice();
}

void Tmain::OfferScriptTypes() {
  ui_.scripttype->setEnabled(true);
  ui_.scripttype->setCurrentIndex(-1);
  ui_.scripttype->setFocus();
}

void Tmain::ResetChoices() {
  ui_.conditional->hide();
  ui_.normalpanel->hide();
  ui_.calledfrom->setEnabled(true);
  ui_.calledfrom->setCurrentIndex(-1);
  ui_.addMoreButton->hide();
}

}  // namespace wrenfold
