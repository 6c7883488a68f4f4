#include "engine/product.h"
#include "platform/desktop.h"
#include "shell/heartbeat_notice.h"
#include "shell/help_windows.h"
#include "support/browser.h"
#include "support/wizard_test.h"

namespace wrenfold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class HelpTest : public WizardTest {
 protected:
  template <typename Window>
  void Show() {
    (new Window(&MainWindow()))->show();
    Settle();
  }
};

TEST_F(HelpTest, EachPageOpensAboveTheMainWindowAndLeavesTheScriptAlone) {
  const auto menu = [](const char* item) { return [item] { ChooseFromMenu(item); }; };
  const struct {
    std::function<void()> Open;
    const char *Title, *Topic;
  } pages[] = {
      {menu("How to use the scripts"), "How do I use the script?", "temporary folder"},
      {menu("About the generated code"), "About the generated code", "nw_i0_plot"},
      {menu("Help with local variables and 'do once'"), "Do once / local variables tutorial",
       "marker"},
      {menu("Help with some concepts (or: what is a ResRef?)"),
       "Help with some concepts (or: What is a ResRef?)", "blueprint"},
      {[] { Click("Need help?"); }, "Need help", "OnEnter"},
      {[&] { Show<Tpartydoc>(); }, "Local party variables", "#include \"qx_party\""},
      {[&] { Show<Twhentofire>(); }, "When to fire - what's this?", "OnDisturbed"},
      {[&] { Show<Tfakespelldoc>(); }, "What is a fake spell", "visual effect"},
  };
  Choose("scripttype", "Normal script");
  const std::string before = Shown();
  for (const auto& page : pages) {
    page.Open();
    EXPECT_EQ(Title(), page.Title);
    EXPECT_THAT(TextOf("page"), HasSubstr(page.Topic));
    Press(Qt::Key_Return);
    ASSERT_EQ(&Top(), &MainWindow()) << page.Title;
    EXPECT_EQ(Shown(), before);
  }
}

TEST_F(HelpTest, TheScriptsToCopyCompile) {
  Show<Tonce_tut>();
  EXPECT_THAT(TextOf("once_check"), HasSubstr("int StartingConditional()"));
  ExpectCompiles(TextOf("once_check"));
  ExpectCompiles(TextOf("once_mark"));
  Click("Close");

  Show<Tpartydoc>();
  for (const std::string include : {"nw_i0_tool", "nw_i0_plot"}) {
    ExpectCompiles("#include \"" + include + "\"\n" + TextOf("qx_party") + R"(
void main()
{
object oPC = GetPCSpeaker();
SetPartyInt(oPC, "a", GetPartyInt(oPC, "b"));
SetPartyFloat(oPC, "a", GetPartyFloat(oPC, "b"));
SetPartyString(oPC, "a", GetPartyString(oPC, "b"));
SetPartyObject(oPC, "a", GetPartyObject(oPC, "b"));
SetPartyLocation(oPC, "a", GetPartyLocation(oPC, "b"));
}
)");
  }
}

TEST_F(HelpTest, TheHeartbeatNoticeBeeps) {
  const int beeps = BeepCount();
  Show<Theartbeatnotice>();
  EXPECT_EQ(Title(), "Important notice!");
  EXPECT_EQ(BeepCount(), beeps + 1);
  Click("Okay");
}

TEST_F(HelpTest, TheWebLinksOpenTheMakersAddresses) {
  Browser browser;
  ChooseFromMenu("Check for patches");
  ChooseFromMenu("Check for new version");
  ChooseFromMenu("Bugs, suggestions, about...");
  EXPECT_EQ(Title(), "About Diveza Dodiridav -- and -- Getting help");
  for (const char* link : {"mailLink", "homeLink", "downloadLink", "patchLink"}) Click(Find(link));
  EXPECT_THAT(browser.Opened,
              ElementsAre(kPatchPage, kDownloadPage, std::string("mailto:") + kMailAddress,
                          kHomePage, kDownloadPage, kPatchPage));
}

}  // namespace
}  // namespace wrenfold
