#pragma once

#include <QMenu>
#include <QPointer>
#include <optional>

#include "platform/interval_timer.h"
#include "platform/notification_area.h"

namespace wrenfold {

/// An icon in the notification area, behind which the main window can hide. Where there is no such
/// area nothing is ever hidden, since nothing could bring it back.
class TTrayIcon : public QObject {
  Q_OBJECT

 public:
  TTrayIcon(NotificationArea& area, QWidget& mainForm);
  ~TTrayIcon() override;

  /// While false, the icon ignores the mouse. Its balloon does not.
  bool Enabled = true;
  bool MinimizeToTray = false;
  /// Opens on a right click. A double click chooses its default item.
  QPointer<QMenu> PopupMenu;
  /// A left click opens the menu too.
  bool LeftPopup = false;

  bool IconVisible() const { return iconVisible_; }
  /// Stays false where there is no notification area.
  void SetIconVisible(bool visible);
  void SetIcon(const QIcon& icon);
  void SetHint(const QString& hint);
  void SetShowHint(bool show);

  /// Shows the first of the pictures.
  void SetIconList(const QList<QIcon>& icons);
  int IconIndex() const { return iconIndex_; }
  /// An index beyond the list means its last picture.
  void SetIconIndex(int index);
  /// Shows the pictures in turn, from the first.
  void SetCycleIcons(bool cycle);
  void SetCycleInterval(TIntervalTimer::Interval interval);

  /// Turns on `MouseEnter`, `MouseMove` and `MouseExit`.
  void SetWantEnterExitEvents(bool want);

  /// Replaces any balloon before it. Fails while the icon is not visible.
  bool ShowBalloon(const Balloon& balloon);
  void HideBalloon();
  void PopupMenuAtCursor();

  void HideAppTaskbarButton();
  void ShowAppTaskbarButton();
  /// The dialogs above the main form go and come back with it, just as they were.
  void HideMainForm();
  void RestoreMainForm();
  bool MainFormHidden() const { return !hiddenWindows_.isEmpty(); }

 signals:
  /// If `DblClick` is connected, this waits until it is clear that no second click follows.
  void Click();
  void DblClick();
  void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position);
  void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position);
  void MouseMove(Qt::KeyboardModifiers shift, QPoint position);
  void MouseEnter();
  void MouseExit();
  void Cycle(int nextIndex);
  void BalloonHintShow();
  void BalloonHintHide();
  void BalloonHintTimeout();
  void BalloonHintClick();
  /// The main form was minimised; it is now hidden, and the icon visible.
  void MinimizedToTray();

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;

  void UpdateIcon();
  void CycleIcon();
  void HandleActivation(QSystemTrayIcon::ActivationReason reason);
  void HandleClick(Qt::MouseButton button);
  void HandleDblClick();
  void HandleMinimize();
  void FollowMouse();
  void ComeBackIfAreaIsGone();
  /// The main form and its dialogs, from the bottom up.
  QList<QPointer<QWidget>> VisibleWindows() const;

  NotificationArea& area_;
  QWidget& mainForm_;

  QIcon icon_;
  QList<QIcon> iconList_;
  int iconIndex_ = 0;
  QString hint_;
  bool showHint_ = true;
  bool iconVisible_ = false;
  bool cycleIcons_ = false;
  /// Nothing while the pointer is outside the icon.
  std::optional<QPoint> lastMousePos_;
  QList<QPointer<QWidget>> hiddenWindows_;
  QList<QPointer<QWidget>> windowsWithoutButton_;

  TIntervalTimer cycleTimer_;
  TIntervalTimer clickTimer_;
  TIntervalTimer exitTimer_;
  TIntervalTimer balloonTimer_;
  TIntervalTimer areaTimer_;
};

}  // namespace wrenfold
