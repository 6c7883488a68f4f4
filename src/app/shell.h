#pragma once

#include <QObject>

#include "app/flow.h"
#include "platform/settings.h"
#include "shell/questions.h"
#include "shell/tray_keeper.h"
#include "shell/update_check.h"
#include "ui_main_window.h"

namespace wrenfold {

/// All that the main window does apart from the script: start-up, options, help and exit.
class Shell : public QObject {
  Q_OBJECT

 public:
  Shell(QWidget& mainWindow, const Ui::Tmain& ui, Flow& flow,
        std::unique_ptr<NotificationArea> area);

  /// Asks for the options that are not stored yet, applies them, and looks for an update if wanted.
  void StartUp(const UpdateServer& server = MakersUpdateServer());

  /// Comes once for each script, until the user has had enough of it.
  void ShowReadyNoticeIfDue();
  void RearmReadyNotice() { readyPopupDone_ = false; }

 signals:
  /// The user has confirmed that the program is to end.
  void Exiting();

 private:
  using Answer = std::function<void(bool yes)>;

  bool eventFilter(QObject* watched, QEvent* event) override;

  void ConnectHelp();

  void ApplyOptions(bool tray, bool autoUpdate);
  void TellOf(const UpdateResult& result);
  void SetUseSystemTray(bool on);
  void SetUseAutoUpdate(bool on);
  void ConfirmNotOnlyPCs(bool on);
  void ConfirmExit();

  /// Above whatever window is topmost just then.
  void Ask(const Question& question, Answer onAnswer);
  void RecallOrAsk(settings::Setting<bool> setting, const Question& question, Answer onAnswer);

  const Ui::Tmain& ui_;
  Flow& flow_;
  TrayKeeper tray_;
  bool readyPopupDone_ = false;
};

}  // namespace wrenfold
