#include "platform/notification_area.h"

#include <QTimer>
#include <optional>

#include "platform/taskbar.h"

namespace wrenfold {
namespace {

/// The desktop takes a moment to give a new icon its place, at which the balloon is to point.
constexpr std::chrono::milliseconds kTimeToSettle{400};

class SystemArea : public NotificationArea {
 public:
  bool Exists() const override { return QSystemTrayIcon::isSystemTrayAvailable(); }

  void ShowIcon(const QIcon& icon, const QString& hint) override {
    if (!icon_) CreateIcon();
    icon_->setIcon(icon);
    icon_->setToolTip(hint);
    icon_->show();
  }

  void RemoveIcon() override { icon_.reset(); }

  void ShowBalloon(const Balloon& balloon) override {
    if (!icon_) return;
    QTimer::singleShot(kTimeToSettle, &*icon_, [this, balloon] {
      const auto timeout = std::chrono::milliseconds(balloon.Timeout).count();
      icon_->showMessage(balloon.Title, balloon.Text, balloon.Icon, static_cast<int>(timeout));
    });
  }

  QRect IconGeometry() const override { return icon_ ? icon_->geometry() : QRect(); }

  void SetTaskbarButton(QWidget& window, bool shown) override {
    wrenfold::SetTaskbarButton(window, shown);
  }

 private:
  void CreateIcon() {
    icon_.emplace();
    // Queued, since a click may remove the very icon that is handling it.
    connect(&*icon_, &QSystemTrayIcon::activated, this, &NotificationArea::Activated,
            Qt::QueuedConnection);
    connect(&*icon_, &QSystemTrayIcon::messageClicked, this, &NotificationArea::BalloonClicked,
            Qt::QueuedConnection);
  }

  std::optional<QSystemTrayIcon> icon_;
};

}  // namespace

std::unique_ptr<NotificationArea> SystemNotificationArea() {
  return std::make_unique<SystemArea>();
}

}  // namespace wrenfold
