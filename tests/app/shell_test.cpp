#include "app/shell.h"

#include <QAction>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

#include "platform/desktop.h"
#include "support/browser.h"
#include "support/fake_area.h"
#include "support/wizard_test.h"

namespace wrenfold {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

constexpr char kTrayQuestion[] = "Diveza Dodiridav - Use system tray?";
constexpr char kUpdateQuestion[] = "Diveza Dodiridav - Use Auto Update";
constexpr char kTrayOption[] = "Use system tray when not in focus";
constexpr char kUpdateOption[] = "Check for updates on startup";
constexpr char kNotOnlyPCsOption[] = "Normal scripts don't only fire for PCs";
constexpr char kReadyNotice[] = "You are ready, then!";

QSettings Store() {
  return {QSettings::IniFormat, QSettings::UserScope, "Quorlen", "Zivira vivazazur"};
}

std::string Value(const char* name) { return Store().value(name).toString().toStdString(); }

void Store(const QVariantMap& values) {
  Store().clear();
  for (const auto& [name, value] : values.asKeyValueRange()) Store().setValue(name, value);
}

/// Answers each request on the loopback interface as the test says.
class Server : public QTcpServer {
 public:
  Server() {
    EXPECT_TRUE(listen(QHostAddress::LocalHost));
    Address.VersionFile = MakersUpdateServer().VersionFile;
    Address.VersionFile.setAuthority("127.0.0.1:" + QString::number(serverPort()));
    Address.Limits.Time = 1h;
    connect(this, &QTcpServer::newConnection, [this] {
      QTcpSocket* client = nextPendingConnection();
      connect(client, &QTcpSocket::readyRead, this, [this, client] {
        Request = client->readAll().toStdString();
        Answer(*client);
      });
    });
  }

  void Serve(const QByteArray& body, const QByteArray& head = "200 OK") {
    Answer = [=](QTcpSocket& client) {
      client.write("HTTP/1.0 " + head + "\r\n\r\n" + body);
      client.disconnectFromHost();
    };
  }

  UpdateServer Address;
  std::function<void(QTcpSocket&)> Answer = [](QTcpSocket&) {};
  std::string Request;
};

class ShellTest : public WizardTest {
 protected:
  void StartUp() {
    Restart();
    shell().StartUp(server.Address);
    Settle();
  }

  /// Answers each question with No, and returns their titles.
  std::vector<std::string> Questions() {
    std::vector<std::string> titles;
    for (; &Top() != &MainWindow(); Click("No")) titles.push_back(Title());
    return titles;
  }

  bool IsOn(const char* option) {
    return std::ranges::any_of(MainWindow().findChildren<QAction*>(), [&](QAction* item) {
      return item->text() == option && item->isChecked();
    });
  }

  void StartCheck(int failuresSoFar) {
    Store({{"CurrentVersion", "1.5"},
           {"UseSystemTray", 0},
           {"UseAutoUpdate", 1},
           {"FailedAutoUpdate", failuresSoFar}});
    failures_ = std::to_string(failuresSoFar);
    Restart();
    shell().StartUp(server.Address);
  }

  /// Returns the new count of failures.
  std::string AwaitCheck() {
    EXPECT_TRUE(
        QTest::qWaitFor([this] { return Value("FailedAutoUpdate") != failures_; }, 120'000));
    Settle();
    return Value("FailedAutoUpdate");
  }

  std::string Check(int failuresSoFar = 3) {
    StartCheck(failuresSoFar);
    return AwaitCheck();
  }

  void SetFocus(bool ours) {
    emit qApp->applicationStateChanged(ours ? Qt::ApplicationActive : Qt::ApplicationInactive);
  }

  void SwitchAway() {
    Settle();
    SetFocus(false);
    ElapseTimers(MainWindow());
  }

  void Minimise() {
    MainWindow().showMinimized();
    Settle();
  }

  bool InTray() {
    EXPECT_EQ(area().Icon.has_value(),
              area().WithoutButton.contains(&MainWindow()) || MainWindow().isHidden());
    return area().Icon.has_value();
  }

  Server server;
  Browser browser;

 private:
  std::string failures_;
};

TEST_F(ShellTest, TheFirstRunAsksAndTheSecondRemembers) {
  server.Serve("WRENFOLD\n1.5\n");
  StartUp();
  EXPECT_EQ(Title(), kTrayQuestion);
  Click("No");
  EXPECT_EQ(Title(), kUpdateQuestion);
  Click("Yes");
  EXPECT_EQ(AwaitCheck(), "0");
  EXPECT_THAT(server.Request, StartsWith("GET /qx/files/currvers.txt "));
  EXPECT_THAT(server.Request, HasSubstr("User-Agent: wrenfold_tests"));
  EXPECT_EQ(Value("CurrentVersion") + Value("UseSystemTray") + Value("UseAutoUpdate"), "1.501");
  EXPECT_FALSE(IsOn(kTrayOption));
  EXPECT_TRUE(IsOn(kUpdateOption));

  ChooseFromMenu(kTrayOption);
  ChooseFromMenu(kUpdateOption);
  StartUp();
  EXPECT_THAT(Questions(), IsEmpty());
  EXPECT_TRUE(IsOn(kTrayOption));
  EXPECT_FALSE(IsOn(kUpdateOption));
  EXPECT_EQ(shell().findChild<QObject*>(), nullptr) << "A check is under way";
}

TEST_F(ShellTest, WhatIsMissingUnreadableOrFromAnotherVersionIsAskedAgain) {
  const struct {
    QVariant Version, Tray, Update;
    std::vector<std::string> Asked;
    const char* ReadyNotice;
  } cases[] = {
      {"1.4", 1, 0, {kTrayQuestion, kUpdateQuestion}, ""},
      {"1.5 ", 1, 0, {kTrayQuestion, kUpdateQuestion}, ""},
      {{}, 1, 0, {kTrayQuestion, kUpdateQuestion}, ""},
      {"1.5", 7, {}, {kUpdateQuestion}, "0"},
      {"1.5", "perhaps", 0, {kTrayQuestion}, "0"},
  };
  for (const auto& [version, tray, update, asked, readyNotice] : cases) {
    Store({{"CurrentVersion", version},
           {"UseSystemTray", tray},
           {"UseAutoUpdate", update},
           {"ScriptReadyShow", 0}});
    StartUp();
    EXPECT_EQ(Questions(), asked);
    EXPECT_EQ(Value("ScriptReadyShow"), readyNotice);
    EXPECT_EQ(IsOn(kTrayOption), tray == 7);
  }
}

TEST_F(ShellTest, WithoutASettingsStoreNothingIsAskedOrShown) {
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, TESTS_FOLDER "/CMakeLists.txt");
  StartUp();
  EXPECT_THAT(Questions(), IsEmpty());
  Choose("scripttype", "Normal script");
  Choose("calledfrom", "From a conversation");
  EXPECT_EQ(Title(), "Event / action chooser");
  SwitchAway();
  EXPECT_TRUE(InTray());
  EXPECT_THAT(area().Balloons, IsEmpty());
}

TEST_F(ShellTest, AnUpdateIsOfferedOnlyByASoundVersionFile) {
  const struct {
    const char *File, *Failures;
    std::vector<std::string> Opened;
  } cases[] = {
      {"WRENFOLD\r\n1.5\r\nhttp://a.example\r\n", "0", {}},
      {"WRENFOLD\n1.6\nhttps://a.example/new\nhttp://b.example\nmore",
       "0",
       {"https://a.example/new"}},
      {"WRENFOLD\r\n1.5 Patch 2\r\nhttp://a.example\r\nhttp://b.example",
       "0",
       {"http://b.example"}},
      {"WRENFOLD\n1.5 patch\nhttp://a.example\nhttp://b.example", "0", {"http://a.example"}},
      {"wrenfold\n1.5\n", "4", {}},
      {"", "4", {}},
      {"WRENFOLD\n", "4", {}},
      {"WRENFOLD\n1.6\nfile://host/bin/sh\nhttp://b.example", "4", {}},
      {"WRENFOLD\nPatch\nhttp://a.example\ncalc.exe", "4", {}},
  };
  for (const auto& [file, failures, opened] : cases) {
    SCOPED_TRACE(file);
    server.Serve(file);
    EXPECT_EQ(Check(), failures);
    ASSERT_EQ(Title() == "Update available!", !opened.empty());
    if (!opened.empty()) Click("Yes");
    EXPECT_EQ(std::exchange(browser.Opened, {}), opened);
  }
}

TEST_F(ShellTest, ABadServerCountsAsAFailure) {
  server.Serve("<html>Not found</html>", "404 Not Found");
  EXPECT_EQ(Check(), "4");

  server.Serve("WRENFOLD\n1.6\nhttp://a.exam", "200 OK\r\nContent-Length: 99");
  EXPECT_EQ(Check(), "4") << "cut short";

  server.Serve(QByteArray("WRENFOLD\n1.5\n").leftJustified(64 * 1024));
  EXPECT_EQ(Check(), "0") << "just short enough";
  server.Serve(QByteArray("WRENFOLD\n1.5\n").leftJustified(64 * 1024 + 1));
  EXPECT_EQ(Check(), "4") << "too long";

  server.Answer = [](QTcpSocket& client) {
    client.write("HTTP/1.0 200 OK\r\n\r\nWRENFOLD\n1.5\n");
    QObject::connect(&client, &QTcpSocket::bytesWritten,
                     [&] { client.write(QByteArray(4096, 'x')); });
  };
  EXPECT_EQ(Check(), "4") << "endless";

  server.Answer = [](QTcpSocket&) {};
  server.Address.Limits.Time = 20ms;
  EXPECT_EQ(Check(), "4") << "silent";

  server.Address.Limits.Time = 1h;
  server.close();
  EXPECT_EQ(Check(), "4") << "refused";
  EXPECT_THAT(Questions(), IsEmpty());
}

TEST_F(ShellTest, TheTwentyFirstFailureOffersToStopChecking) {
  server.close();
  EXPECT_EQ(Check(19), "20");
  EXPECT_THAT(Questions(), IsEmpty());

  EXPECT_EQ(Check(20), "21");
  EXPECT_THAT(Questions(), ElementsAre("Checking for updates appears to always fail."));
  EXPECT_EQ(Value("UseAutoUpdate"), "1");

  Check(21);
  Click("Yes");
  EXPECT_EQ(Value("UseAutoUpdate"), "0");
  EXPECT_FALSE(IsOn(kUpdateOption));
}

TEST_F(ShellTest, WorkGoesOnDuringTheCheckAndItsQuestionComesOnTop) {
  QTcpSocket* waiting = nullptr;
  server.Answer = [&](QTcpSocket& client) { waiting = &client; };
  StartCheck(3);
  ASSERT_TRUE(QTest::qWaitFor([&] { return waiting != nullptr; }, 120'000));
  StartNormalScript();
  OpenAction("Give item(s) / XP / gold");
  const QWidget* dialog = &Top();

  server.Serve("WRENFOLD\n2\nhttp://a.example");
  server.Answer(*waiting);
  AwaitCheck();
  EXPECT_EQ(Title(), "Update available!");
  EXPECT_EQ(Top().parentWidget(), dialog);
  Click("No");
  EXPECT_EQ(&Top(), dialog);
  EXPECT_THAT(browser.Opened, IsEmpty());
}

TEST_F(ShellTest, OutOfFocusTheProgramWaitsInTheTrayAndSaysSoOnce) {
  SwitchAway();
  EXPECT_FALSE(InTray()) << "The option is not stored yet";
  ChooseFromMenu(kTrayOption);

  SetFocus(false);
  SetFocus(true);
  ElapseTimers(MainWindow());
  EXPECT_FALSE(InTray()) << "The focus only passed from one of our windows to another";

  const std::function<void()> waysBack[] = {
      [&] { emit area().BalloonClicked(); },
      [&] { emit area().Activated(QSystemTrayIcon::Trigger); },
      [&] { SetFocus(true); },
  };
  for (const auto& comeBack : waysBack) {
    SwitchAway();
    EXPECT_TRUE(InTray());
    EXPECT_TRUE(MainWindow().isVisible());
    comeBack();
    EXPECT_FALSE(InTray());
  }
  EXPECT_EQ(area().Hint, "Diveza Dodiridav. Click to return.");
  ASSERT_EQ(area().Balloons.size(), 1U);
  EXPECT_EQ(area().Balloons[0].Title, "Quorlen's Diveza Dodiridav");

  ChooseFromMenu(kTrayOption);
  Minimise();
  EXPECT_FALSE(InTray());
  MainWindow().showNormal();
  ChooseFromMenu(kTrayOption);
  Minimise();
  EXPECT_EQ(area().Balloons.size(), 2U);
}

TEST_F(ShellTest, MinimisingToTheTrayKeepsEveryDialogAsItWas) {
  ChooseFromMenu(kTrayOption);
  StartNormalScript();
  OpenAction("Take item(s) / XP / gold");
  Type("tagtake", "key01");
  const QWidget& dialog = Top();
  Click("Standard item palette");
  const QPointer palette = dialog.findChild<Dialog*>();

  Minimise();
  SetFocus(true);
  EXPECT_TRUE(InTray());
  EXPECT_TRUE(MainWindow().isHidden() && dialog.isHidden());

  emit area().Activated(QSystemTrayIcon::Trigger);
  Settle();
  EXPECT_FALSE(InTray());
  EXPECT_FALSE(MainWindow().isMinimized());
  EXPECT_TRUE(palette && palette->isVisible());
  Click("Okay - exit!");
  EXPECT_THAT(Added(), HasSubstr("key01"));
  EXPECT_EQ(Title(), "Event / action chooser");
}

TEST_F(ShellTest, WithoutANotificationAreaNothingStaysHidden) {
  ChooseFromMenu(kTrayOption);
  area().Present = false;
  SwitchAway();
  Minimise();
  EXPECT_FALSE(InTray());
  EXPECT_EQ(Value("BalloonHintShow"), "") << "The balloon is still due";

  MainWindow().showNormal();
  area().Present = true;
  Minimise();
  EXPECT_TRUE(InTray());
  area().Present = false;
  ElapseTimers(MainWindow());
  EXPECT_TRUE(MainWindow().isVisible());
}

TEST_F(ShellTest, EveryWayOutIsConfirmed) {
  ChooseFromMenu(kTrayOption);
  const QSignalSpy exits(&shell(), &Shell::Exiting);
  const std::function<void()> waysOut[] = {[] { Click("Exit"); }, [] { ChooseFromMenu("Exit"); },
                                           ClickCloseBox};
  for (const auto& leave : waysOut) {
    const int beeps = BeepCount();
    leave();
    EXPECT_EQ(BeepCount(), beeps + 1);
    EXPECT_TRUE(IsShown("Are you sure you want to exit?"));
    Click("No");
    EXPECT_EQ(&Top(), &MainWindow());
  }
  EXPECT_EQ(exits.size(), 0);

  Click("Exit");
  Click("Yes");
  EXPECT_EQ(exits.size(), 1);
  SwitchAway();
  EXPECT_FALSE(InTray());
}

TEST_F(ShellTest, FiringForAnyoneMustBeConfirmedAndLastsForOneScript) {
  ChooseFromMenu(kNotOnlyPCsOption);
  EXPECT_THAT(Questions(), ElementsAre("Please confirm"));
  EXPECT_FALSE(IsOn(kNotOnlyPCsOption));

  ChooseFromMenu(kNotOnlyPCsOption);
  Click("Yes");
  ChooseFromMenu(kNotOnlyPCsOption);
  EXPECT_THAT(Questions(), IsEmpty());
  EXPECT_FALSE(IsOn(kNotOnlyPCsOption));

  ChooseFromMenu(kNotOnlyPCsOption);
  Click("Yes");
  Choose("scripttype", "Normal script");
  Choose("calledfrom", "When PC enters something (area, trigger...)");
  EXPECT_THAT(Shown(), Not(HasSubstr("GetIsPC")));
  Reset();
  EXPECT_FALSE(IsOn(kNotOnlyPCsOption));
}

TEST_F(ShellTest, TheReadyNoticeComesOnceForEachScriptUntilItIsTurnedOff) {
  Store().clear();
  const auto newScript = [&] {
    Reset();
    Choose("scripttype", "Normal script");
    Choose("calledfrom", "From a conversation");
    return Title();
  };
  EXPECT_EQ(newScript(), kReadyNotice);
  Press(Qt::Key_Return);
  EXPECT_EQ(Title(), "Event / action chooser");
  Click("Close");
  Click("Add more to script");
  EXPECT_EQ(Title(), "Event / action chooser");

  EXPECT_EQ(newScript(), kReadyNotice);
  Click("Never show this again!");
  ClickCloseBox();
  EXPECT_EQ(Value("ScriptReadyShow"), "0");
  EXPECT_EQ(newScript(), "Event / action chooser");
}

}  // namespace
}  // namespace wrenfold
