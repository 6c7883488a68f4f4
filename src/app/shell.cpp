#include "app/shell.h"

#include <QEvent>

#include "engine/product.h"
#include "platform/desktop.h"
#include "platform/stacking.h"
#include "shell/confirm_exit.h"
#include "shell/help_doc.h"
#include "shell/help_windows.h"
#include "shell/popup.h"
#include "widgets/prompts.h"

namespace wrenfold {

Shell::Shell(QWidget& mainWindow, const Ui::Tmain& ui, Flow& flow,
             std::unique_ptr<NotificationArea> area)
    : ui_(ui), flow_(flow), tray_(std::move(area), mainWindow) {
  connect(ui.trayAction, &QAction::triggered, this, &Shell::SetUseSystemTray);
  connect(ui.autoupdate, &QAction::triggered, this, &Shell::SetUseAutoUpdate);
  connect(ui.notOnlyPCsAction, &QAction::triggered, this, &Shell::ConfirmNotOnlyPCs);
  ConnectHelp();

  connect(ui.exitButton, &QPushButton::clicked, this, &Shell::ConfirmExit);
  connect(ui.exitAction, &QAction::triggered, this, &Shell::ConfirmExit);
  mainWindow.installEventFilter(this);

  KeepKeyboardOffBlockedWindows(*this);
}

void Shell::ConnectHelp() {
  flow_.OpenOn<Tusehow>(ui_.howToUseAction, &QAction::triggered);
  flow_.OpenOn<Tcodegen>(ui_.generatedCodeAction, &QAction::triggered);
  flow_.OpenOn<Tonce_tut>(ui_.doOnceAction, &QAction::triggered);
  flow_.OpenOn<Tconcept_help>(ui_.conceptsAction, &QAction::triggered);
  flow_.OpenOn<Thelpdoc>(ui_.aboutAction, &QAction::triggered);
  connect(ui_.patchesAction, &QAction::triggered, [] { OpenAddress(kPatchPage); });
  connect(ui_.newVersionAction, &QAction::triggered, [] { OpenAddress(kDownloadPage); });
  flow_.OpenOn<Tnormscripthelp>(ui_.needHelpButton, &QPushButton::clicked);
}

void Shell::StartUp(const UpdateServer& server) {
  settings::WipeIfFromOtherVersion();
  if (!settings::Available()) return;

  RecallOrAsk(settings::kUseSystemTray, kUseTrayQuestion, [this, server](bool tray) {
    RecallOrAsk(settings::kUseAutoUpdate, kUseAutoUpdateQuestion, [this, server, tray](bool check) {
      ApplyOptions(tray, check);
      if (check) CheckForNewVersion(server, this, std::bind_front(&Shell::TellOf, this));
    });
  });
}

void Shell::ApplyOptions(bool tray, bool autoUpdate) {
  SetUseSystemTray(tray);
  SetUseAutoUpdate(autoUpdate);
  settings::WriteCurrentVersion();
}

void Shell::TellOf(const UpdateResult& result) {
  if (!result.Page.isEmpty()) {
    Ask(kOpenUpdateQuestion, [page = result.Page](bool yes) {
      if (yes) OpenAddress(page);
    });
  } else if (result.AlwaysFails) {
    Ask(kStopCheckingQuestion, [this](bool yes) {
      if (yes) SetUseAutoUpdate(false);
    });
  }
}

void Shell::SetUseSystemTray(bool on) {
  ui_.trayAction->setChecked(on);
  if (!settings::Available()) return;
  if (!on && settings::Read(settings::kUseSystemTray))
    settings::Write(settings::kBalloonHintShow, true);
  settings::Write(settings::kUseSystemTray, on);
  tray_.SetMinimizeToTray(on);
}

void Shell::SetUseAutoUpdate(bool on) {
  ui_.autoupdate->setChecked(on);
  settings::Write(settings::kUseAutoUpdate, on);
}

void Shell::ConfirmNotOnlyPCs(bool on) {
  if (!on) return;
  ui_.notOnlyPCsAction->setChecked(false);
  Ask(kNotOnlyPCsQuestion, [this](bool yes) { ui_.notOnlyPCsAction->setChecked(yes); });
}

void Shell::ShowReadyNoticeIfDue() {
  if (readyPopupDone_ || !settings::Read(settings::kScriptReadyShow) || !settings::Available())
    return;
  auto* notice = flow_.Open<Tpopup_ev>();
  connect(notice, &Dialog::Closed, this, [this, notice] {
    readyPopupDone_ = true;
    if (notice->NeverAgain()) settings::Write(settings::kScriptReadyShow, false);
  });
}

bool Shell::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::Close) return false;
  event->ignore();
  ConfirmExit();
  return true;
}

void Shell::ConfirmExit() {
  // The desktop may ask the window to close while it is hidden, or more than once.
  if (dynamic_cast<Tconfirmexit*>(tray_.Return())) return;
  connect(flow_.Open<Tconfirmexit>(), &QDialog::accepted, this, [this] {
    tray_.Exit();
    emit Exiting();
  });
}

void Shell::Ask(const Question& question, Answer onAnswer) {
  wrenfold::Ask(tray_.Return(), question.Caption, question.Text, std::move(onAnswer));
}

void Shell::RecallOrAsk(settings::Setting<bool> setting, const Question& question,
                        Answer onAnswer) {
  if (const std::optional<bool> stored = settings::Stored(setting)) return onAnswer(*stored);
  Ask(question, std::move(onAnswer));
}

}  // namespace wrenfold
