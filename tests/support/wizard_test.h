#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "support/driver.h"
#include "support/scripts.h"

namespace wrenfold {

class FakeArea;
class Shell;
class Tmain;

/// What one use of an action dialog appends, in each place where an action can stand.
struct ActionTexts {
  /// In a normal script. Inside an `if`, the same is expected one level deeper,
  /// with the declarations at the top.
  std::string Plain;
  /// The same with a delay of 3 seconds.
  std::string Delayed;
  std::string InItemScript;
};

/// Runs the whole program, but for its start-up work, on settings of its own in which the ready
/// notice is off. Every script that a test leaves or clears must compile.
class WizardTest : public testing::Test {
 protected:
  WizardTest();
  ~WizardTest() override;

  void TearDown() override;

  QWidget& MainWindow();
  Script& script();
  Shell& shell();
  FakeArea& area() { return *area_; }

  /// Ends the program and runs it again, on the same settings.
  void Restart();

  /// All that the main window shows, in the form of `AsText`.
  std::string Shown();
  /// The lines appended since the last call, or since the script was started.
  std::string Added();
  /// The lines above the header comment.
  std::string Head();

  void CloseDialogs();
  /// Closes every dialog and clears the script.
  void Reset();
  /// For a script that cannot compile, such as one that names a constant of the user's own.
  void Discard();

  // Each begins with a `Reset`. All but the first end in the action chooser.
  void StartConditional();
  void StartNormalScript(Event event = Event::Conversation);
  void StartItemScript();

  // From the action chooser.
  void OpenAction(const QString& row);
  void SetDelay(int seconds);
  /// Opens a block, without the dialog for it.
  void EnterIf();

  /// `fillAndSend` fills in the row's dialog and leaves it by its Okay button.
  void ExpectAction(const QString& row, const std::function<void()>& fillAndSend,
                    const ActionTexts& expected, Event event = Event::Conversation);

  /// Clicks the button and expects the warning, one beep, no new line, and the dialog still open.
  void ExpectRejected(const QString& button, const std::string& warning);

 private:
  void SkipToChooser();

  QTemporaryDir settingsFolder_;
  FakeArea* area_ = nullptr;
  std::unique_ptr<Tmain> main_;
  size_t seen_ = 0;
  bool discarded_ = false;
};

}  // namespace wrenfold
