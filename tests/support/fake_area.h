#pragma once

#include <optional>
#include <set>
#include <vector>

#include "platform/notification_area.h"

namespace wrenfold {

/// A notification area and a taskbar for a machine without a desktop.
class FakeArea : public NotificationArea {
 public:
  bool Exists() const override { return Present; }
  void ShowIcon(const QIcon& icon, const QString& hint) override {
    Icon = icon;
    Hint = hint.toStdString();
  }
  void RemoveIcon() override { Icon.reset(); }
  void ShowBalloon(const Balloon& balloon) override { Balloons.push_back(balloon); }
  QRect IconGeometry() const override { return {100, 100, 20, 20}; }
  void SetTaskbarButton(QWidget& window, bool shown) override {
    WithoutButton.erase(&window);
    if (!shown) WithoutButton.insert(&window);
  }

  bool Present = true;
  std::optional<QIcon> Icon;
  std::string Hint;
  std::vector<Balloon> Balloons;
  std::set<QWidget*> WithoutButton;
};

}  // namespace wrenfold
