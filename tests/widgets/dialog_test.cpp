#include <QApplication>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>

#include "support/wizard_test.h"
#include "widgets/warning_panel.h"

namespace wrenfold {
namespace {

class DialogTest : public WizardTest {
 protected:
  void SetUp() override {
    StartNormalScript();
    OpenAction("Give item(s) / XP / gold");
  }
};

TEST_F(DialogTest, AWarningShowsForFiveSecondsAndMovesNoButton) {
  const QPoint button = Find("Okay - exit!").mapToGlobal(QPoint());
  const QSize size = Top().size();
  Click("Okay - exit!");
  EXPECT_EQ(Find("Okay - exit!").mapToGlobal(QPoint()), button);

  QTimer& countdown = *Top().findChild<WarningPanel*>()->findChild<QTimer*>();
  ASSERT_TRUE(countdown.isActive());
  EXPECT_EQ(countdown.interval(), 5000);
  countdown.start(0);
  Settle();
  EXPECT_EQ(Warning(), "");
  EXPECT_EQ(Top().size(), size);
}

TEST_F(DialogTest, AFormTooLargeForTheScreenScrollsToTheFocusAndKeepsItsButtons) {
  Click("Cancel");
  const QFont usual = QApplication::font();
  const QScopeGuard restore([&] { QApplication::setFont(usual); });
  QApplication::setFont(QFont(usual.family(), 20));
  OpenAction("Henchmen and other followers");
  EXPECT_TRUE(Top().screen()->geometry().contains(Top().geometry()));
  EXPECT_EQ(Find("Cancel").visibleRegion(), Find("Cancel").rect());

  QWidget& last = Find("destroydominated");
  ASSERT_TRUE(last.visibleRegion().isEmpty());
  last.setFocus();
  Settle();
  EXPECT_FALSE(last.visibleRegion().isEmpty());
}

TEST_F(DialogTest, TabFollowsTheReadingOrder) {
  for (const char* control :
       {"XPgive", "goldgive", "To the PC only", "resrefgive", "Standard item palette",
        "Okay - and more!", "Okay - exit!", "Cancel"}) {
    EXPECT_EQ(Top().focusWidget(), &Find(control)) << control;
    Press(Qt::Key_Tab);
  }
}

TEST_F(DialogTest, EnterSendsAndEscapeCancels) {
  SetNumber("XPgive", 5);
  Press(Qt::Key_Escape);
  EXPECT_EQ(Added(), "\n");

  OpenAction("Give item(s) / XP / gold");
  SetNumber("goldgive", 6);
  Press(Qt::Key_Return);
  EXPECT_EQ(Added(), "\nRewardPartyGP(6, oPC, FALSE);\n\n");
  EXPECT_EQ(Title(), "Event / action chooser");
}

TEST_F(DialogTest, TheWheelAltersOnlyTheFieldThatHasTheFocus) {
  for (const char* field : {"XPgive", "goldgive"}) {
    QWheelEvent wheel({}, {}, {}, {0, 120}, {}, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&Find(field), &wheel);
  }
  EXPECT_EQ(TextOf("XPgive"), "1");
  EXPECT_EQ(TextOf("goldgive"), "0");
}

}  // namespace
}  // namespace wrenfold
