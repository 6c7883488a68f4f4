#include "support/wizard_test.h"

namespace wrenfold {
namespace {

using ActionChooserTest = WizardTest;

TEST_F(ActionChooserTest, EachReturnClearsTheChoice) {
  StartNormalScript();
  OpenAction("Give item(s) / XP / gold");
  Click("Cancel");
  Click("SCRIPT");
  EXPECT_EQ(Title(), "Event / action chooser");

  Click("Close");
  Click("Add more to script");
  EXPECT_EQ(Title(), "Event / action chooser");
}

TEST_F(ActionChooserTest, ArrowKeysChooseARowAndEnterOpensIt) {
  StartNormalScript();
  Press(Qt::Key_Down);
  Press(Qt::Key_Return);
  EXPECT_EQ(Title(), "Take items / XP");
}

TEST_F(ActionChooserTest, ADelayShowsUntilAnActionDialogUsesItUp) {
  const std::string delayed = "Event / action chooser - next thing you script is delayed by ";
  StartNormalScript();
  EXPECT_FALSE(IsShown("delayPicture"));

  OpenAction("Delay the next thing you script");
  Press(Qt::Key_Return);
  EXPECT_EQ(Title(), delayed + "1 second");
  EXPECT_TRUE(IsShown("delayPicture"));

  SetDelay(65535);
  OpenAction("Delay the next thing you script");
  EXPECT_EQ(TextOf("seconds"), "65535");
  Click("Cancel");
  EXPECT_EQ(Title(), delayed + "65535 seconds");

  SetDelay(0);
  EXPECT_EQ(Title(), "Event / action chooser");

  SetDelay(4);
  OpenAction("Give item(s) / XP / gold");
  ClickCloseBox();
  EXPECT_EQ(Title(), "Event / action chooser");
}

}  // namespace
}  // namespace wrenfold
