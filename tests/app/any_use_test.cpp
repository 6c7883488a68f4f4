#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <random>

#include "support/browser.h"
#include "support/wizard_test.h"
#include "widgets/dialog.h"
#include "widgets/manners.h"
#include "widgets/radio_group.h"

// Uses the real windows at random, then finishes and copies the script, which must compile. Each
// script has a seed of its own. WRENFOLD_RANDOM_SCRIPTS sets how many there are.
namespace wrenfold {
namespace {

constexpr int kShards = 8;
constexpr int kUsualScripts = 96;

const QStringList kTexts = {
    "tag",
    "Other_Tag",
    "12",
    "-4.5",
    "0.0",
    "",
    " ",
    "\"",
    "say \"hi\"",
    "\\",
    "a\\nb\\\\n",
    "\"); return; //",
    "%1 %s",
    "{} {0} }",
    "Épée à l'œil",
    "*/ // /*",
    "OBJECT_SELF",
    "oPC",
    "@@@",
    "  gold  5",
    "two\nlines",
    QString(1000, 'x'),
};

bool IsWayOut(const QWidget* button) {
  static const QStringList waysOut = {"Cancel", "Close", "No", "&No"};
  return waysOut.contains(button->property("text").toString());
}

class AnyUseTest : public WizardTest, public testing::WithParamInterface<int> {
 protected:
  void MakeScript(unsigned seed) {
    random_.seed(seed);
    Reset();
    for (int visits = Between(5, 40); visits > 0; --visits) {
      if (&Top() == &MainWindow()) {
        UseMainWindow();
      } else if (const auto* files = qobject_cast<QFileDialog*>(&Top())) {
        UseFileDialog(*files);
      } else if (IsShown("eventgroup")) {
        UseChooser();
      } else {
        UseDialog();
      }
    }
    FinishAndCopy();
  }

 private:
  int Between(int least, int most) {
    return least + static_cast<int>(random_() % (most - least + 1));
  }
  bool Chance(int percent) { return Between(1, 100) <= percent; }

  template <typename Item>
  Item OneOf(const QList<Item>& items) {
    return items[Between(0, static_cast<int>(items.size()) - 1)];
  }

  int AnyNumber(int least, int most) {
    return std::clamp(OneOf<int>({least, most, 0, 1, Between(-9, 120)}), least, most);
  }

  static QList<QWidget*> UsableControls(QWidget& window) {
    QList<QWidget*> controls = ControlsInReadingOrder(window);
    controls.removeIf(
        [](QWidget* control) { return !control->isVisible() || !control->isEnabled(); });
    return controls;
  }

  void UseMainWindow() {
    if (Chance(5)) return UseMenu();
    if (Chance(5))
      return Click(OneOf<QString>({"Clear for new script", "Copy script to clipboard"}));
    if (IsShown("Need help?") && Chance(5)) return Click("Need help?");
    for (const char* list : {"scripttype", "calledfrom", "conditional"}) {
      if (IsShown(list) && IsEnabled(list)) return Alter(Find(list));
    }
    if (IsShown("Add more to script")) return Click("Add more to script");
    Click("Clear for new script");
  }

  void UseMenu() {
    const QAction* item = OneOf(MainWindow().findChildren<QAction*>(Qt::FindDirectChildrenOnly));
    if (!item->isEnabled() || item->text().isEmpty()) return;
    ChooseFromMenu(item->text());
    if (item->text() == "Exit") ClickCloseBox();
  }

  /// Not at random, since it reaches the developer's own files.
  void UseFileDialog(const QFileDialog& dialog) {
    if (Chance(30)) return ClickCloseBox();
    const QTemporaryDir folder;
    const bool saves = dialog.acceptMode() == QFileDialog::AcceptSave;
    ChooseFile(
        saves ? folder.filePath("saved")
              : TESTS_FOLDER "/golden/" +
                    OneOf<QString>({"forge_spell.nss", "forge_with_gaps.nss", "first_script.nss"}));
  }

  void UseChooser() {
    if (Chance(3)) return ClickCloseBox();
    if (IsShown("ifpanel") && Chance(30))
      return Click(Chance(90) ? "Finish current if" : "View structure");
    if (Chance(20)) return OpenAction("Make an 'if THIS then THAT condition'");
    if (Chance(15)) return OpenAction("Delay the next thing you script");
    OpenAction(OneOf(Find<RadioGroup>("eventgroup").items()));
  }

  void UseDialog() {
    const QPointer<QWidget> dialog = &Top();
    const auto stillOpen = [&] { return dialog && dialog == &Top(); };
    if (Chance(4)) return Chance(50) ? ClickCloseBox() : Press(Qt::Key_Escape);
    if (Chance(2)) SwitchAwayAndBack();

    // One pass from the top, so that a panel which an earlier choice reveals is filled in too.
    const int zeal = OneOf<int>({25, 60, 90});
    QSet<QWidget*> passed;
    while (stillOpen()) {
      QList<QWidget*> ahead = UsableControls(*dialog);
      ahead.removeIf([&](QWidget* control) { return passed.contains(control); });
      if (ahead.isEmpty()) break;
      QWidget* control = ahead.first();
      passed << control;
      if (qobject_cast<QPushButton*>(control)) continue;
      if (Chance(qobject_cast<QAbstractButton*>(control) ? zeal / 2 : (zeal + 100) / 2))
        Alter(*control);
    }
    if (stillOpen()) ClickAnyButton(*dialog);
    if (stillOpen()) UsePalette(*dialog);
  }

  void ClickAnyButton(QWidget& window) {
    QList<QWidget*> buttons;
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
      if (!button->isVisible() || !button->isEnabled() || button->window() != &window) continue;
      buttons.insert(0, IsWayOut(button) ? 1 : button->isDefault() ? 6 : 3, button);
    }
    if (buttons.isEmpty()) return ClickCloseBox();
    Click(*OneOf(buttons));
  }

  void UsePalette(QWidget& opener) {
    for (Dialog* palette : opener.findChildren<Dialog*>()) {
      if (!palette->isVisible()) continue;
      for (QWidget* control : UsableControls(*palette)) {
        if (!qobject_cast<QPushButton*>(control)) Alter(*control);
      }
      if (Chance(50)) ClickAnyButton(*palette);
    }
  }

  void Alter(QWidget& control) {
    if (qobject_cast<QAbstractButton*>(&control)) return Click(control);
    if (auto* list = qobject_cast<QComboBox*>(&control)) {
      // What is typed into a list names a constant of the user's own, so lists are only picked
      // from.
      return Choose(*list, Between(0, list->count() - 1));
    }
    if (qobject_cast<QSpinBox*>(&control) || qobject_cast<QSlider*>(&control)) {
      return SetNumber(control, AnyNumber(control.property("minimum").toInt(),
                                          control.property("maximum").toInt()));
    }
    if (qobject_cast<QLineEdit*>(&control)) return Type(control, OneOf(kTexts));
    if (qobject_cast<QPlainTextEdit*>(&control)) {
      const QString forge = QString::fromStdString(Golden("forge_spell.nss")).trimmed();
      return Type(control, OneOf<QString>({forge, forge, forge.left(Between(0, 900))}));
    }
    if (auto* view = qobject_cast<QAbstractItemView*>(&control)) Wander(*view);
  }

  void Wander(QAbstractItemView& view) {
    for (int keys = Between(1, 20); keys > 0; --keys) {
      QTest::keyClick(
          &view, OneOf<Qt::Key>({Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_PageDown}));
    }
    if (Chance(30) && view.currentIndex().isValid()) {
      const QPoint item = view.visualRect(view.currentIndex()).center();
      QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, item);
      QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, item);
    }
    Settle();
  }

  void FinishAndCopy() {
    CloseDialogs();
    if (script().NestingLevel() > 0) {
      Click("Add more to script");
      while (IsShown("ifpanel")) {
        Click("Finish current if");
        if (IsShown("Just finish")) Click("Just finish");
      }
      Click("Close");
    }
    ASSERT_THAT(MainWindow().findChildren<QDialog*>(), testing::IsEmpty()) << "A window lingers";

    Click("Copy script to clipboard");
    const QString copied = QApplication::clipboard()->text();
    ASSERT_EQ("\n" + QString(copied).remove('\r').toStdString(), Shown());
    ASSERT_EQ(copied.toStdString(), WholeText(script()));
  }

  Browser browser_;
  std::mt19937 random_;
};

TEST_P(AnyUseTest, EveryScriptCompiles) {
  const int wanted = qEnvironmentVariableIntValue("WRENFOLD_RANDOM_SCRIPTS");
  const int share = (wanted > 0 ? wanted : kUsualScripts) / kShards;
  int made = 0;
  for (unsigned seed = GetParam(); made < share && !HasFailure(); seed += kShards) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    MakeScript(seed);
    if (!script().Body.empty()) ++made;
  }
}

INSTANTIATE_TEST_SUITE_P(Shard, AnyUseTest, testing::Range(0, kShards));

}  // namespace
}  // namespace wrenfold
