#include "support/wizard_test.h"

namespace wrenfold {
namespace {

class RestrictionsTest : public WizardTest {
 protected:
  void ChooseEvent(Event event, bool onlyForPCs = true) {
    Reset();
    if (!onlyForPCs) {
      ChooseFromMenu("Normal scripts don't only fire for PCs");
      Click("Yes");
    }
    Choose("scripttype", "Normal script");
    Choose("calledfrom", static_cast<int>(event));
    Added();
  }
};

TEST_F(RestrictionsTest, EachEventLeadsToTheChooserHoweverItsWindowsAreLeft) {
  const std::pair<Event, Lines> roads[] = {
      {Event::Conversation, {}},
      {Event::Use, {"Restrictions"}},
      {Event::Kill, {"What about followers?", "Restrictions"}},
      {Event::Heartbeat, {"Important notice!", "Restrictions"}},
  };
  for (const auto& [event, titles] : roads) {
    ChooseEvent(event);
    for (const std::string& title : titles) {
      EXPECT_EQ(Title(), title);
      ClickCloseBox();
    }
    EXPECT_EQ(Title(), "Event / action chooser");
    EXPECT_EQ(Added(), "\n");
  }

  ChooseEvent(Event::Open);
  EXPECT_FALSE(IsShown("restriction"));
  Choose("restricted", "No");
  EXPECT_EQ(Title(), "Event / action chooser");
  EXPECT_EQ(Added(), "\n");
}

TEST_F(RestrictionsTest, DoOnceCompilesBesideTheRespawnInclude) {
  const std::pair<const char*, const char*> holders[] = {{"Only once per PC", "oPC"},
                                                         {"Only once in game", "OBJECT_SELF"}};
  for (const auto& [restriction, holder] : holders) {
    ChooseEvent(Event::Respawn);
    Choose("restricted", "Yes");
    EXPECT_FALSE(IsEnabled("restricted"));
    Choose("restriction", restriction);
    EXPECT_EQ(Title(), "Event / action chooser");
    EXPECT_EQ(Added(), fmt::format(R"(
int nDoOnce = GetLocalInt({0}, GetTag(OBJECT_SELF));

if (nDoOnce==TRUE) return;

SetLocalInt({0}, GetTag(OBJECT_SELF), TRUE);

)",
                                   holder));
  }
}

TEST_F(RestrictionsTest, AFollowerIsTracedToItsMasterBeforeThePCGuard) {
  const std::string trace = R"(
while (GetIsObjectValid(GetMaster(oPC)))
   {
   oPC=GetMaster(oPC);
   }

)";
  const std::string guard = "if (!GetIsPC(oPC)) return;\n\n";
  const auto answered = [&](const QString& answer, bool onlyForPCs) {
    ChooseEvent(Event::Kill, onlyForPCs);
    Click(answer);
    EXPECT_EQ(Title(), "Restrictions");
    return Added();
  };
  EXPECT_EQ(answered("Reflect on PC", true), trace + guard);
  EXPECT_EQ(answered("Reflect on PC", false), trace);
  EXPECT_EQ(answered("Nothing", true), "\n" + guard);

  ChooseEvent(Event::Kill, true);
  Press(Qt::Key_Right);
  Press(Qt::Key_Left);
  Press(Qt::Key_Return);
  EXPECT_EQ(Added(), trace + guard);
}

}  // namespace
}  // namespace wrenfold
