#include "shell/tray_keeper.h"

#include <QApplication>

#include "platform/settings.h"

namespace wrenfold {
namespace {

/// Between one of our windows closing and the next opening, none has the focus for a moment.
constexpr std::chrono::milliseconds kAwayAfter{300};

/// The system's own file dialog may be another program's window, but the user is still with us.
bool SystemDialogIsOpen() {
  const QWidget* dialog = QApplication::activeModalWidget();
  return dialog && dialog->testAttribute(Qt::WA_DontShowOnScreen);
}

}  // namespace

TrayKeeper::TrayKeeper(std::unique_ptr<NotificationArea> area, QWidget& mainWindow)
    : QObject(&mainWindow),
      mainWindow_(mainWindow),
      area_(std::move(area)),
      icon_(*area_, mainWindow),
      awayTimer_(this, kAwayAfter, [this] { Leave(); }) {
  awayTimer_.OneShot = true;
  icon_.setParent(this);
  icon_.SetIcon(QApplication::windowIcon());
  icon_.SetHint("Diveza Dodiridav. Click to return.");

  const auto comeToFront = [this] {
    QWidget* top = Return();
    mainWindow_.setWindowState(mainWindow_.windowState() & ~Qt::WindowMinimized);
    top->raise();
    top->activateWindow();
  };
  connect(&icon_, &TTrayIcon::Click, this, comeToFront);
  connect(&icon_, &TTrayIcon::BalloonHintClick, this, comeToFront);
  connect(&icon_, &TTrayIcon::MinimizedToTray, this, &TrayKeeper::ShowBalloonIfDue);
  connect(qApp, &QGuiApplication::applicationStateChanged, this, &TrayKeeper::FollowFocus);
}

QWidget* TrayKeeper::Return() {
  icon_.RestoreMainForm();
  icon_.ShowAppTaskbarButton();
  icon_.SetIconVisible(false);
  QWidget* dialog = QApplication::activeModalWidget();
  return dialog ? dialog : &mainWindow_;
}

void TrayKeeper::Exit() {
  exiting_ = true;
  icon_.MinimizeToTray = false;
  icon_.SetIconVisible(false);
}

void TrayKeeper::FollowFocus(Qt::ApplicationState state) {
  const bool active = state == Qt::ApplicationActive;
  awayTimer_.SetActive(!active);
  if (active && !icon_.MainFormHidden()) Return();
}

void TrayKeeper::Leave() {
  if (exiting_ || icon_.MainFormHidden() || SystemDialogIsOpen()) return;
  if (settings::Available() && !settings::Read(settings::kUseSystemTray)) return;
  icon_.HideAppTaskbarButton();
  icon_.SetIconVisible(true);
  ShowBalloonIfDue();
}

void TrayKeeper::ShowBalloonIfDue() {
  if (!settings::Available() || !settings::Read(settings::kBalloonHintShow)) return;
  const bool shown = icon_.ShowBalloon({
      .Title = "Quorlen's Diveza Dodiridav",
      .Text = "To save place on your taskbar, the icon has been moved here. Click the icon to "
              "return to the Diveza Dodiridav",
      .Icon = QSystemTrayIcon::Information,
      .Timeout = std::chrono::seconds(10),
  });
  if (shown) settings::Write(settings::kBalloonHintShow, false);
}

}  // namespace wrenfold
