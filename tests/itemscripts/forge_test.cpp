#include <QClipboard>
#include <QDir>
#include <QGroupBox>
#include <QListWidget>
#include <QScopeGuard>
#include <QTemporaryDir>

#include "engine/forge/writer.h"
#include "platform/desktop.h"
#include "support/wizard_test.h"

namespace wrenfold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr char kForgeType[] = "Blacksmith / item forge script";
constexpr char kForgeTitle[] = "Blacksmith-script maker";
constexpr char kRefusal[] =
    "THIS SCRIPT IS NOT MADE WITH THIS ZIVIRA VIVAZAZUR\nCHOOSE ANOTHER OPTION!!!";

std::string Position() { return Find<QGroupBox>("recipe").title().toStdString(); }

Lines Entries() {
  const auto& list = Find<QListWidget>("itemtag");
  Lines entries;
  for (int row = 0; row < list.count(); ++row)
    entries.push_back(list.item(row)->text().toStdString());
  return entries;
}

void AddTags(const QStringList& tags) {
  for (const QString& tag : tags) {
    Type("tag", tag);
    Click("Add");
  }
}

void DoubleClickEntry(int row) {
  const auto& list = Find<QListWidget>("itemtag");
  const QPoint spot = list.visualItemRect(list.item(row)).center();
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, spot);
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, spot);
  Settle();
}

void Paste(const std::string& text) {
  QApplication::clipboard()->setText(QString::fromStdString(text));
  Find("copywindow").setFocus();
  Press(Qt::Key_A, Qt::ControlModifier);
  Press(Qt::Key_V, Qt::ControlModifier);
}

void ContinuePasted(const std::string& text) {
  Paste(text);
  Choose("choice", "Continue script you've pasted into the box on the right");
}

std::string TwoRecipes() { return Golden("forge_spell.nss").substr(1); }

class ForgeTest : public WizardTest {
 protected:
  void OpenChooser() {
    Reset();
    Choose("scripttype", kForgeType);
  }

  void StartNew() {
    OpenChooser();
    Choose("choice", "New blacksmith script");
  }

  void ContinueFile(const QByteArray& bytes) {
    QFile file(folder_.filePath("forge.nss"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    Choose("choice", "Continue script loaded from .nss file");
    ChooseFile(file.fileName());
  }

  const QTemporaryDir folder_;
};

TEST_F(ForgeTest, RecipesBecomeAScript) {
  StartNew();
  for (const char* button : {"Add", "Add gold", "Previous", "Next"})
    EXPECT_FALSE(IsEnabled(button));
  Type("resref", "Sword01");
  AddTags({"slag", "ingot"});
  DoubleClickEntry(0);
  EXPECT_FALSE(IsEnabled("Next"));
  SetNumber("gold", 50);
  Click("Add gold");
  EXPECT_FALSE(IsEnabled("Add gold"));
  Choose("spell", "Aid");
  Choose("vfx", "Fireball");

  Click("Next");
  Type("resref", "ring");
  Type("tag", "gem");
  Press(Qt::Key_Return);
  Click("SCRIPT");
  EXPECT_EQ(Shown(), Golden("forge_spell.nss"));
  EXPECT_FALSE(IsEnabled("scripttype"));

  Click("Add more to script");
  Click("Previous");
  Click("In a conversation");
  EXPECT_FALSE(IsEnabled("spell"));
  EXPECT_EQ(TextOf("spell"), "Aid");
  Click("SCRIPT");
  EXPECT_EQ(Shown(), Golden("forge_conversation.nss"));

  StartNew();
  EXPECT_EQ(Position(), "Recipe 1 of 1");
  EXPECT_THAT(Entries(), IsEmpty());
  EXPECT_TRUE(IsChecked("OnSpellCastAt"));
}

TEST_F(ForgeTest, NothingTypedIsLostHoweverTheForgeIsLeft) {
  StartNew();
  AddTags({"a", "b"});
  Click("Next");
  AddTags({"c"});
  Click("Previous");
  Choose("vfx", "No visual effect");
  Click("OnClose");
  Type("tag", "not added");
  SetNumber("gold", 7);

  const std::function<void()> waysOutAndBack[] = {
      SwitchAwayAndBack,
      [] { Click("What's this?"), Click("Close"); },
      [] { ClickCloseBox(), Click("Add more to script"); },
      [] { Click("SCRIPT"), Click("Add more to script"); },
      [] { Click("Next"), Click("Previous"); },
  };
  for (const auto& goOutAndBack : waysOutAndBack) {
    goOutAndBack();
    EXPECT_EQ(Position(), "Recipe 1 of 2");
    EXPECT_THAT(Entries(), ElementsAre("a", "b"));
    EXPECT_EQ(TextOf("vfx"), "No visual effect");
    EXPECT_EQ(TextOf("tag"), "not added");
    EXPECT_EQ(TextOf("gold"), "7");
    EXPECT_TRUE(IsChecked("OnClose"));
    EXPECT_TRUE(IsEnabled("Next"));
  }
}

TEST_F(ForgeTest, ABlankRecipeIsDroppedButCanStillBeFilledInWhileOnScreen) {
  StartNew();
  Click("SCRIPT");
  EXPECT_THAT(Shown(), HasSubstr("int qxn=0;"));

  Click("Add more to script");
  Type("resref", "late");
  AddTags({"a", "b"});
  Click("Next");
  Click("Previous");
  Click("SCRIPT");
  EXPECT_THAT(Shown(), HasSubstr(R"("qxn1", "late")"));
  Click("Add more to script");
  EXPECT_EQ(Position(), "Recipe 1 of 1");
}

TEST_F(ForgeTest, TwoRecipesForOneItemAreWarnedOf) {
  OpenChooser();
  ContinuePasted(TwoRecipes());
  Type("resref", "ring");
  EXPECT_THAT(Warning(), HasSubstr("Recipe 2 creates this item too"));
  Type("resref", "ring2");
  EXPECT_EQ(Warning(), "");
}

TEST_F(ForgeTest, TheLargestScriptComesBackTheSameAndCannotGrow) {
  Forge forge = {.SmithItems = {}};
  for (int i = 0; i < kMostRecipes; ++i) {
    forge.SmithItems.push_back(
        {fmt::format("épée{}", i), i % 83, i % 31, Lines(kMostEntries, "\"Œil\"\u00A0\\")});
  }
  Script largest;
  EmitForgeScript(largest, forge);
  const std::string text = WholeText(largest);

  OpenChooser();
  ContinuePasted(text);
  Type("tag", "one more");
  SetNumber("gold", 1);
  for (int i = 1; i < kMostRecipes; ++i) Click("Next");
  for (const char* button : {"Add", "Add gold", "Next"}) EXPECT_FALSE(IsEnabled(button));
  Click("SCRIPT");
  EXPECT_TRUE(WholeText(script()) == text);

  ChooseFromMenu("Save script");
  ChooseFile(folder_.filePath("largest.nss"));
  OpenChooser();
  Choose("choice", "Continue script loaded from .nss file");
  ChooseFile(folder_.filePath("largest.nss"));
  Click("SCRIPT");
  EXPECT_TRUE(WholeText(script()) == text);
}

TEST_F(ForgeTest, WhatIsNotAForgeScriptIsRefusedWithThePanel) {
  OpenChooser();
  const int beeps = BeepCount();
  ContinueFile("void main() {}");
  EXPECT_EQ(Warning(), kRefusal);
  EXPECT_EQ(TextOf("copywindow"), "void main() {}");

  ContinueFile(QByteArray(50'000'000, 'x'));
  ContinueFile(QByteArray("MZ\0\xFF", 4));
  Paste(std::string(2'000'000, '\n'));
  Press(Qt::Key_Escape);
  EXPECT_TRUE(IsEnabled("scripttype"));
  EXPECT_FALSE(IsShown("Add more to script"));
  EXPECT_EQ(BeepCount(), beeps);

  OpenChooser();
  Paste(std::string(2'000'000, 'x'));
  EXPECT_EQ(Warning(), kRefusal);
  EXPECT_THAT(TextOf("copywindow"), IsEmpty());
  ContinuePasted(TwoRecipes().substr(0, TwoRecipes().find("ingot")));
  EXPECT_EQ(BeepCount(), beeps + 1);

  ContinueFile(TwoRecipes().c_str());
  EXPECT_EQ(Title(), kForgeTitle);
}

TEST_F(ForgeTest, AfterAReadBackTheTypesAreOfferedButEditedRecipesAreSafe) {
  OpenChooser();
  ContinuePasted(TwoRecipes());
  ClickCloseBox();
  Choose("scripttype", "Normal script");
  EXPECT_TRUE(IsShown("calledfrom"));

  OpenChooser();
  ContinuePasted(TwoRecipes());
  Type("resref", "edited");
  Click("SCRIPT");
  const std::string written = Shown();

  Choose("scripttype", kForgeType);
  ContinuePasted(TwoRecipes().substr(0, TwoRecipes().find("gem")));
  Click("Cancel");
  Choose("scripttype", "Normal script");
  Click("No");
  EXPECT_EQ(Shown(), written);
  Click("Add more to script");
  EXPECT_EQ(TextOf("resref"), "edited");
}

TEST_F(ForgeTest, AnotherTypeOfScriptLeavesTheForgeBehind) {
  OpenChooser();
  ContinuePasted(TwoRecipes());
  Type("resref", "edited");
  Click("SCRIPT");
  Choose("scripttype", static_cast<int>(ScriptType::Acquire));
  Click("Okay");
  Click("Continue making script");
  Click("Close");
  EXPECT_THAT(Shown(), Not(HasSubstr("edited")));
  Click("Add more to script");
  EXPECT_EQ(Title(), "Event / action chooser");
}

TEST_F(ForgeTest, APictureInTheGraphFolderReplacesTheBuiltInOne) {
  const auto goBack = qScopeGuard([start = QDir::currentPath()] { QDir::setCurrent(start); });
  QDir::setCurrent(folder_.path());
  QDir().mkdir("graph");
  QPixmap picture(5, 5);
  picture.fill();
  ASSERT_TRUE(picture.save("graph/star.bmp"));

  StartNew();
  EXPECT_THAT(Find<QAbstractButton>("SCRIPT").icon().availableSizes(), ElementsAre(picture.size()));
  EXPECT_FALSE(Find<QAbstractButton>("Next").icon().isNull());
}

}  // namespace
}  // namespace wrenfold
