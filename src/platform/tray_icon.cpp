#include "platform/tray_icon.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMetaMethod>
#include <algorithm>

namespace wrenfold {
namespace {

using namespace std::chrono_literals;

constexpr int kLongestHint = 127;
constexpr int kLongestBalloonTitle = 63;
constexpr int kLongestBalloonText = 255;

}  // namespace

TTrayIcon::TTrayIcon(NotificationArea& area, QWidget& mainForm)
    : area_(area),
      mainForm_(mainForm),
      cycleTimer_(this, 1s, [this] { CycleIcon(); }),
      clickTimer_(this, 0s, [this] { emit Click(); }),
      exitTimer_(this, 20ms, [this] { FollowMouse(); }),
      balloonTimer_(this, 0s, [this] { emit BalloonHintTimeout(); }),
      areaTimer_(this, 2s, [this] { ComeBackIfAreaIsGone(); }) {
  clickTimer_.OneShot = true;
  balloonTimer_.OneShot = true;
  connect(&area, &NotificationArea::Activated, this, &TTrayIcon::HandleActivation);
  connect(&area, &NotificationArea::BalloonClicked, this, [this] {
    balloonTimer_.Stop();
    emit BalloonHintClick();
  });
  mainForm.installEventFilter(this);
}

TTrayIcon::~TTrayIcon() { area_.RemoveIcon(); }

void TTrayIcon::SetIconVisible(bool visible) {
  if (visible == iconVisible_ || (visible && !area_.Exists())) return;
  iconVisible_ = visible;
  areaTimer_.SetActive(visible);
  if (visible) return UpdateIcon();
  area_.RemoveIcon();
  HideBalloon();
}

void TTrayIcon::SetIcon(const QIcon& icon) {
  icon_ = icon;
  UpdateIcon();
}

void TTrayIcon::SetHint(const QString& hint) {
  hint_ = hint;
  UpdateIcon();
}

void TTrayIcon::SetShowHint(bool show) {
  showHint_ = show;
  UpdateIcon();
}

void TTrayIcon::UpdateIcon() {
  if (iconVisible_) area_.ShowIcon(icon_, showHint_ ? hint_.left(kLongestHint) : QString());
}

void TTrayIcon::SetIconList(const QList<QIcon>& icons) {
  iconList_ = icons;
  SetIconIndex(0);
}

void TTrayIcon::SetIconIndex(int index) {
  iconIndex_ = std::max(0, std::min(index, static_cast<int>(iconList_.size()) - 1));
  SetIcon(iconList_.value(iconIndex_, icon_));
}

void TTrayIcon::SetCycleIcons(bool cycle) {
  cycleIcons_ = cycle;
  if (cycle) SetIconIndex(0);
  cycleTimer_.SetActive(cycle);
}

void TTrayIcon::SetCycleInterval(TIntervalTimer::Interval interval) {
  cycleTimer_.SetInterval(interval);
  SetCycleIcons(cycleIcons_);
}

void TTrayIcon::CycleIcon() {
  if (iconList_.isEmpty()) return;
  const int next = iconIndex_ + 1 < iconList_.size() ? iconIndex_ + 1 : 0;
  emit Cycle(next);
  SetIconIndex(next);
}

bool TTrayIcon::ShowBalloon(const Balloon& balloon) {
  if (!iconVisible_) return false;
  HideBalloon();
  area_.ShowBalloon({balloon.Title.left(kLongestBalloonTitle),
                     balloon.Text.left(kLongestBalloonText), balloon.Icon, balloon.Timeout});
  balloonTimer_.SetInterval(balloon.Timeout);
  balloonTimer_.Start();
  emit BalloonHintShow();
  return true;
}

void TTrayIcon::HideBalloon() {
  if (!balloonTimer_.Active()) return;
  balloonTimer_.Stop();
  // Qt can take a balloon away only along with its icon.
  area_.RemoveIcon();
  UpdateIcon();
  emit BalloonHintHide();
}

void TTrayIcon::PopupMenuAtCursor() {
  if (PopupMenu) PopupMenu->popup(QCursor::pos());
}

void TTrayIcon::HandleActivation(QSystemTrayIcon::ActivationReason reason) {
  if (!Enabled) return;
  if (reason == QSystemTrayIcon::Trigger) HandleClick(Qt::LeftButton);
  if (reason == QSystemTrayIcon::Context) HandleClick(Qt::RightButton);
  if (reason == QSystemTrayIcon::MiddleClick) HandleClick(Qt::MiddleButton);
  if (reason == QSystemTrayIcon::DoubleClick) HandleDblClick();
}

void TTrayIcon::HandleClick(Qt::MouseButton button) {
  // The desktop reports the press and the release as one.
  const Qt::KeyboardModifiers shift = QGuiApplication::queryKeyboardModifiers();
  const QPoint position = QCursor::pos();
  const bool left = button == Qt::LeftButton;

  emit MouseDown(button, shift, position);
  if (button == Qt::RightButton || (left && LeftPopup)) PopupMenuAtCursor();
  if (left && isSignalConnected(QMetaMethod::fromSignal(&TTrayIcon::DblClick))) {
    clickTimer_.SetInterval(TIntervalTimer::Interval(QApplication::doubleClickInterval()));
    clickTimer_.Start();
  } else if (left) {
    emit Click();
  }
  emit MouseUp(button, shift, position);
}

void TTrayIcon::HandleDblClick() {
  clickTimer_.Stop();
  emit DblClick();
  if (PopupMenu && !LeftPopup && PopupMenu->defaultAction()) PopupMenu->defaultAction()->trigger();
}

void TTrayIcon::SetWantEnterExitEvents(bool want) { exitTimer_.SetActive(want); }

void TTrayIcon::FollowMouse() {
  const QPoint position = QCursor::pos();
  if (Enabled && iconVisible_ && area_.IconGeometry().contains(position)) {
    const std::optional<QPoint> before = std::exchange(lastMousePos_, position);
    if (!before) emit MouseEnter();
    if (before != position) emit MouseMove(QGuiApplication::queryKeyboardModifiers(), position);
  } else if (std::exchange(lastMousePos_, std::nullopt)) {
    emit MouseExit();
  }
}

QList<QPointer<QWidget>> TTrayIcon::VisibleWindows() const {
  QList<QPointer<QWidget>> windows;
  if (mainForm_.isVisible()) windows << &mainForm_;
  for (QWidget* child : mainForm_.findChildren<QWidget*>()) {
    if (child->windowType() == Qt::Dialog && child->isVisible()) windows << child;
  }
  return windows;
}

void TTrayIcon::HideAppTaskbarButton() {
  if (!area_.Exists()) return;
  windowsWithoutButton_ = VisibleWindows();
  for (QWidget* window : windowsWithoutButton_) area_.SetTaskbarButton(*window, false);
}

void TTrayIcon::ShowAppTaskbarButton() {
  for (QWidget* window : std::exchange(windowsWithoutButton_, {})) {
    if (window) area_.SetTaskbarButton(*window, true);
  }
}

void TTrayIcon::HideMainForm() {
  if (MainFormHidden() || !area_.Exists()) return;
  hiddenWindows_ = VisibleWindows();
  std::for_each(hiddenWindows_.rbegin(), hiddenWindows_.rend(), std::mem_fn(&QWidget::hide));
}

void TTrayIcon::RestoreMainForm() {
  for (QWidget* window : std::exchange(hiddenWindows_, {})) {
    if (!window) continue;
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
  }
}

bool TTrayIcon::eventFilter(QObject*, QEvent* event) {
  // Later, since a window must not be hidden in the middle of changing its state.
  if (event->type() == QEvent::WindowStateChange) {
    QMetaObject::invokeMethod(this, &TTrayIcon::HandleMinimize, Qt::QueuedConnection);
  }
  return false;
}

void TTrayIcon::HandleMinimize() {
  if (!MinimizeToTray || !mainForm_.isMinimized() || MainFormHidden() || !area_.Exists()) return;
  HideMainForm();
  SetIconVisible(true);
  emit MinimizedToTray();
}

void TTrayIcon::ComeBackIfAreaIsGone() {
  if (area_.Exists()) return;
  RestoreMainForm();
  ShowAppTaskbarButton();
}

}  // namespace wrenfold
