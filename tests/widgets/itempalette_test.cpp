#include "widgets/itempalette.h"

#include <QPushButton>

#include "platform/desktop.h"
#include "support/trees.h"
#include "support/wizard_test.h"

namespace wrenfold {
namespace {

constexpr char kGive[] = "Give item(s) / XP / gold";
constexpr char kTake[] = "Take item(s) / XP / gold";
const QStringList kItemFiles = {"items.tsv", "expansion_items.tsv"};
const QStringList kTunic = {"Armor", "Clothing", "Adept's tunic"};

QWidgetList ShownPalettes() {
  QWidgetList windows = QApplication::topLevelWidgets();
  windows.removeIf([](const QWidget* window) {
    return !window->isVisible() || window->windowTitle() != "Standard palette items";
  });
  return windows;
}

QWidget& Palette() {
  if (ShownPalettes().size() != 1) throw std::runtime_error("There is not exactly one palette");
  return *ShownPalettes().first();
}

QTreeWidget& Tree() { return Find<QTreeWidget>("tree", Palette()); }

class ItemPaletteTest : public WizardTest {
 protected:
  void OpenPaletteOf(const QString& action) {
    StartNormalScript();
    OpenAction(action);
    Click("Standard item palette");
  }
};

TEST_F(ItemPaletteTest, EveryItemWritesItsResRefByMouse) {
  OpenPaletteOf(kGive);
  EXPECT_EQ(ExpectEveryLeafByMouse(Tree(), Find<QLineEdit>("resrefgive"),
                                   ReadBlueprints(kItemFiles, BlueprintField::ResRef)),
            1439);
}

TEST_F(ItemPaletteTest, EveryItemWritesItsTagByKeys) {
  OpenPaletteOf(kTake);
  const int beeps = BeepCount();
  EXPECT_EQ(ExpectEveryLeafByKeys(Tree(), Find<QLineEdit>("tagtake"),
                                  ReadBlueprints(kItemFiles, BlueprintField::Tag)),
            1439);
  EXPECT_EQ(BeepCount(), beeps);
}

TEST_F(ItemPaletteTest, CategoriesFillOnceAndInTheirOrder) {
  OpenPaletteOf(kGive);
  EXPECT_EQ(RowsBelow(Tree()),
            QStringList({"Armor", "Miscellaneous", "Plot items", "Tutorial", "Weapons"}));
  EXPECT_EQ(Tree().topLevelItem(0)->childCount(), 0);
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(RowsBelow(Tree(), {"Armor"}), QStringList({"Clothing", "Heavy", "Helmets", "Light",
                                                         "Medium", "NPC Clothing", "Shields"}));
    Click("Collapse all", Palette());
    EXPECT_FALSE(Tree().topLevelItem(0)->isExpanded());
  }
  EXPECT_EQ(RowsBelow(Tree(), {"Weapons", "Ammunition"}),
            QStringList({"Arrows", "Bolts", "Bullets"}));
  // The letter counts before its case does.
  EXPECT_EQ(RowsBelow(Tree(), {"Weapons", "Bladed", "Bastard swords"}).mid(3, 2),
            QStringList({"Bastard sword +3", "Bastard Sword +4 (SoU)"}));
}

TEST_F(ItemPaletteTest, WorksBesideItsDialogAndClearsNothing) {
  OpenPaletteOf(kGive);
  EXPECT_FALSE(Palette().geometry().intersects(Top().geometry()));
  SetNumber("XPgive", 70);
  Type("resrefgive", "my_own");
  ClickRow(Tree(), kTunic);
  SwitchAwayAndBack();
  QApplication::setActiveWindow(&Palette());
  EXPECT_TRUE(Tree().topLevelItem(0)->isExpanded());
  EXPECT_EQ(TextOf("XPgive"), "70");
  EXPECT_EQ(TextOf("resrefgive"), "nw_cloth027");

  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(TextOf("resrefgive"), "my_own");

  for (int round = 0; round < 2; ++round) {
    ClickRow(Tree(), kTunic);
    Click("Okay - and more!");
    EXPECT_THAT(Added(), testing::HasSubstr(R"(CreateItemOnObject("nw_cloth027", oPC);)"));
  }
}

TEST_F(ItemPaletteTest, ReopensCollapsedAndGoesWithItsDialog) {
  OpenPaletteOf(kGive);
  ClickRow(Tree(), kTunic);
  Click("Standard item palette");
  EXPECT_FALSE(Tree().topLevelItem(0)->isExpanded());

  Click("Okay", Palette());
  EXPECT_TRUE(ShownPalettes().isEmpty());
  EXPECT_EQ(TextOf("resrefgive"), "nw_cloth027");

  // At once, not only when the dialog is deleted.
  Click("Standard item palette");
  ASSERT_EQ(ShownPalettes().size(), 1);
  Find<QPushButton>("Cancel").click();
  EXPECT_TRUE(ShownPalettes().isEmpty());
}

TEST(BlueprintTreeTest, AnUnknownNameGivesTheMarkerAndABeep) {
  const CatalogueNode root = {.Children = {{"Unicorn"}}};
  QLineEdit edit;
  BlueprintTree tree;
  tree.Offer(root, FindCreatureBlueprint, BlueprintField::Tag, &edit);
  tree.show();
  const int beeps = BeepCount();
  ClickRow(tree, {"Unicorn"});
  EXPECT_EQ(edit.text(), "NOT FOUND");
  EXPECT_EQ(BeepCount(), beeps + 1);
}

}  // namespace
}  // namespace wrenfold
