#include "support/wizard_test.h"

#include <QRegularExpression>
#include <QSettings>

#include "app/main_window.h"
#include "engine/blocks.h"
#include "platform/desktop.h"
#include "platform/settings.h"
#include "support/fake_area.h"

namespace wrenfold {
namespace {

constexpr int kMostDialogsInARow = 10;

bool InChooser() { return Title().starts_with("Event / action chooser"); }

std::string InsideIf(const std::string& plain) {
  static const QRegularExpression declaration(R"(^(object|int|effect|location) \w+;\n)",
                                              QRegularExpression::MultilineOption);
  static const QRegularExpression statement(R"(^(?!//|$))", QRegularExpression::MultilineOption);
  return QString::fromStdString(plain).remove(declaration).replace(statement, "   ").toStdString();
}

}  // namespace

WizardTest::WizardTest() {
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder_.path());
  settings::Write(settings::kScriptReadyShow, false);
  Restart();
}

void WizardTest::Restart() {
  main_.reset();
  auto area = std::make_unique<FakeArea>();
  area_ = area.get();
  main_ = std::make_unique<Tmain>(std::move(area));
  main_->show();
  Settle();
}

WizardTest::~WizardTest() = default;

void WizardTest::TearDown() {
  if (!discarded_ && !script().Body.empty()) ExpectCompiles(script());
}

QWidget& WizardTest::MainWindow() { return *main_; }

Script& WizardTest::script() { return main_->script(); }

Shell& WizardTest::shell() { return main_->shell(); }

std::string WizardTest::Shown() {
  return "\n" + Find<QPlainTextEdit>("scriptwindow", *main_).toPlainText().toStdString();
}

std::string WizardTest::Added() {
  const size_t from = std::min(std::exchange(seen_, script().Body.size()), script().Body.size());
  return AsText(std::span(script().Body).subspan(from));
}

std::string WizardTest::Head() { return AsText(script().Head); }

void WizardTest::CloseDialogs() {
  for (int i = 0; i < kMostDialogsInARow && &Top() != main_.get(); ++i) ClickCloseBox();
}

void WizardTest::Reset() {
  CloseDialogs();
  TearDown();
  if (!script().Body.empty() || !IsEnabled("scripttype")) {
    Click("Clear for new script");
    Click("Okay");
  }
  seen_ = 0;
  discarded_ = false;
}

void WizardTest::Discard() { discarded_ = true; }

void WizardTest::StartConditional() {
  Reset();
  Choose("scripttype", static_cast<int>(ScriptType::Conditional));
  Added();
}

void WizardTest::StartNormalScript(Event event) {
  Reset();
  Choose("scripttype", static_cast<int>(ScriptType::Normal));
  Choose("calledfrom", static_cast<int>(event));
  SkipToChooser();
}

void WizardTest::StartItemScript() {
  Reset();
  Choose("scripttype", static_cast<int>(ScriptType::UniquePower));
  SkipToChooser();
}

void WizardTest::SkipToChooser() {
  for (int i = 0; i < kMostDialogsInARow && !InChooser(); ++i) ClickCloseBox();
  Added();
}

void WizardTest::OpenAction(const QString& row) {
  Click(row);
  Click("SCRIPT");
}

void WizardTest::SetDelay(int seconds) {
  OpenAction("Delay the next thing you script");
  SetNumber("seconds", seconds);
  Click("Okay");
}

void WizardTest::EnterIf() {
  OpenIf(script(), {"if (d100()<=50)"}, "If success on 50% chance");
  static_cast<Dialog&>(Top()).Activate();
  Settle();
  Added();
}

void WizardTest::ExpectAction(const QString& row, const std::function<void()>& fillAndSend,
                              const ActionTexts& expected, Event event) {
  const auto written = [&] {
    OpenAction(row);
    fillAndSend();
    EXPECT_TRUE(InChooser()) << Title() << " is still open: " << Warning();
    return Added();
  };

  StartNormalScript(event);
  EXPECT_EQ(written(), expected.Plain);

  StartNormalScript(event);
  EnterIf();
  EXPECT_EQ(written(), InsideIf(expected.Plain)) << "inside an if";

  StartNormalScript(event);
  SetDelay(3);
  EXPECT_EQ(written(), expected.Delayed);

  StartItemScript();
  EXPECT_EQ(written(), expected.InItemScript);
}

void WizardTest::ExpectRejected(const QString& button, const std::string& warning) {
  const QWidget* dialog = &Top();
  const std::string before = WholeText(script());
  const int beeps = BeepCount();
  Click(button);
  ASSERT_EQ(&Top(), dialog) << "The input was accepted";
  EXPECT_EQ(Warning(), warning);
  EXPECT_EQ(BeepCount(), beeps + 1);
  EXPECT_EQ(WholeText(script()), before);
}

}  // namespace wrenfold
