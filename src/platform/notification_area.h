#pragma once

#include <QIcon>
#include <QObject>
#include <QSystemTrayIcon>
#include <chrono>
#include <memory>

namespace wrenfold {

struct Balloon {
  QString Title;
  QString Text;
  QSystemTrayIcon::MessageIcon Icon = QSystemTrayIcon::NoIcon;
  std::chrono::seconds Timeout{};
};

/// All that `TTrayIcon` needs of the desktop: one icon's place in the notification area, and the
/// taskbar.
class NotificationArea : public QObject {
  Q_OBJECT

 public:
  /// Many desktops have no such area, and it can come and go.
  virtual bool Exists() const = 0;

  /// Adds the icon, or changes it.
  virtual void ShowIcon(const QIcon& icon, const QString& hint) = 0;
  /// Its balloon goes with it.
  virtual void RemoveIcon() = 0;
  virtual void ShowBalloon(const Balloon& balloon) = 0;
  /// Where on the screen the icon is; empty if the desktop doesn't tell.
  virtual QRect IconGeometry() const = 0;

  virtual void SetTaskbarButton(QWidget& window, bool shown) = 0;

 signals:
  void Activated(QSystemTrayIcon::ActivationReason reason);
  void BalloonClicked();
};

/// The real one. It costs nothing until an icon is shown.
std::unique_ptr<NotificationArea> SystemNotificationArea();

}  // namespace wrenfold
