#pragma once

#include "platform/tray_icon.h"

namespace wrenfold {

/// Keeps the program in the notification area while it is out of focus or minimised, if the user
/// wants that, and brings it back.
class TrayKeeper : public QObject {
 public:
  TrayKeeper(std::unique_ptr<NotificationArea> area, QWidget& mainWindow);

  void SetMinimizeToTray(bool on) { icon_.MinimizeToTray = on; }

  /// Brings back whatever is hidden. Returns the window that takes input.
  QWidget* Return();

  /// The program is ending, and will lose the focus without going anywhere.
  void Exit();

 private:
  void FollowFocus(Qt::ApplicationState state);
  void Leave();
  void ShowBalloonIfDue();

  QWidget& mainWindow_;
  std::unique_ptr<NotificationArea> area_;
  TTrayIcon icon_;
  TIntervalTimer awayTimer_;
  bool exiting_ = false;
};

}  // namespace wrenfold
