#include "platform/tray_icon.h"

#include <gmock/gmock.h>

#include <QSignalSpy>

#include "support/driver.h"
#include "support/fake_area.h"

namespace wrenfold {
namespace {

using namespace std::chrono_literals;

class TrayIconTest : public testing::Test {
 protected:
  TrayIconTest() { icon.SetIconVisible(true); }

  /// Has each signal add its word to `events`.
  template <typename Signal>
  void Note(Signal signal, const char* word) {
    QObject::connect(&icon, signal, [this, word] { events += word; });
  }

  std::string After(QSystemTrayIcon::ActivationReason reason) {
    emit area.Activated(reason);
    return std::exchange(events, {});
  }

  std::string Later() {
    ElapseTimers(icon);
    return std::exchange(events, {});
  }

  FakeArea area;
  QWidget window;
  TTrayIcon icon{area, window};
  std::string events;
};

TEST_F(TrayIconTest, AClickWaitsOnlyIfADoubleClickIsWanted) {
  Note(&TTrayIcon::MouseDown, "(");
  Note(&TTrayIcon::MouseUp, ")");
  Note(&TTrayIcon::Click, "click");
  EXPECT_EQ(After(QSystemTrayIcon::Trigger), "(click)");
  EXPECT_EQ(After(QSystemTrayIcon::MiddleClick), "()");

  Note(&TTrayIcon::DblClick, "double");
  EXPECT_EQ(After(QSystemTrayIcon::Trigger), "()");
  EXPECT_EQ(Later(), "click");
  EXPECT_EQ(After(QSystemTrayIcon::Trigger), "()");
  EXPECT_EQ(After(QSystemTrayIcon::DoubleClick), "double");
  EXPECT_EQ(Later(), "");

  icon.Enabled = false;
  Note(&TTrayIcon::BalloonHintClick, "balloon");
  emit area.BalloonClicked();
  EXPECT_EQ(After(QSystemTrayIcon::Trigger), "balloon");
}

TEST_F(TrayIconTest, TheMenuOpensOnTheRightButtonAndADoubleClickChoosesItsDefault) {
  QMenu menu;
  menu.setDefaultAction(menu.addAction("Open", [this] { events += "open"; }));
  icon.PopupMenu = &menu;
  const auto opens = [&](QSystemTrayIcon::ActivationReason reason) {
    menu.hide();
    After(reason);
    return menu.isVisible();
  };
  EXPECT_TRUE(opens(QSystemTrayIcon::Context));
  EXPECT_FALSE(opens(QSystemTrayIcon::Trigger));
  EXPECT_EQ(After(QSystemTrayIcon::DoubleClick), "open");

  icon.LeftPopup = true;
  EXPECT_TRUE(opens(QSystemTrayIcon::Trigger));
  EXPECT_EQ(After(QSystemTrayIcon::DoubleClick), "");
}

TEST_F(TrayIconTest, HintsAndBalloonsAreCutAndABalloonReplacesTheLast) {
  const QString text(300, 'x');
  icon.SetHint(text);
  EXPECT_EQ(area.Hint.size(), 127U);
  icon.SetShowHint(false);
  EXPECT_EQ(area.Hint, "");

  Note(&TTrayIcon::BalloonHintShow, "show ");
  Note(&TTrayIcon::BalloonHintHide, "hide ");
  Note(&TTrayIcon::BalloonHintTimeout, "timeout");
  icon.ShowBalloon({.Timeout = 10s});
  icon.ShowBalloon({.Title = text, .Text = text, .Timeout = 10s});
  EXPECT_EQ(area.Balloons.back().Title.size(), 63);
  EXPECT_EQ(area.Balloons.back().Text.size(), 255);
  EXPECT_EQ(Later(), "show hide show timeout");
  EXPECT_TRUE(area.Icon);
}

TEST_F(TrayIconTest, ThePicturesOfTheListAreShownInTurn) {
  const QList<QIcon> pictures{QPixmap(1, 1), QPixmap(2, 2), QPixmap(3, 3)};
  const auto shown = [&] { return area.Icon->availableSizes().at(0).width(); };
  icon.SetIconList(pictures);
  icon.SetIconIndex(9);
  EXPECT_EQ(shown(), 3);

  const QSignalSpy cycles(&icon, &TTrayIcon::Cycle);
  icon.SetCycleInterval(1h);
  icon.SetCycleIcons(true);
  for (const int expected : {2, 3, 1}) {
    Later();
    EXPECT_EQ(shown(), expected);
    EXPECT_EQ(cycles.last().at(0), expected - 1);
  }
  icon.SetCycleIcons(false);
  Later();
  EXPECT_EQ(shown(), 1);
}

TEST_F(TrayIconTest, ThePointerEntersMovesAndExits) {
  Note(&TTrayIcon::MouseEnter, "enter ");
  Note(&TTrayIcon::MouseMove, "move");
  Note(&TTrayIcon::MouseExit, "exit");
  icon.SetWantEnterExitEvents(true);
  const std::pair<int, const char*> steps[] = {{50, ""},      {105, "enter move"}, {105, ""},
                                               {110, "move"}, {150, "exit"},       {160, ""}};
  for (const auto& [x, expected] : steps) {
    QCursor::setPos(x, 110);
    EXPECT_EQ(Later(), expected) << x;
  }
}

TEST(IntervalTimerTest, AnIntervalOfZeroRestsTheTimer) {
  QObject owner;
  int calls = 0;
  TIntervalTimer timer(&owner, 0s, [&] { ++calls; });
  const auto fires = [&] {
    ElapseTimers(owner);
    return std::exchange(calls, 0) > 0;
  };
  EXPECT_FALSE(timer.Start());
  timer.SetInterval(1h);
  EXPECT_FALSE(fires());

  EXPECT_TRUE(timer.Start());
  EXPECT_TRUE(fires() && fires());
  timer.SetInterval(0s);
  EXPECT_FALSE(fires());
  EXPECT_TRUE(timer.Active());
  timer.SetInterval(2h);
  EXPECT_TRUE(fires());

  timer.SetOnTimer({});
  EXPECT_FALSE(fires());
  EXPECT_TRUE(timer.Active());
}

}  // namespace
}  // namespace wrenfold
