#include "support/trees.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QTest>

#include "support/driver.h"

namespace wrenfold {
namespace {

void ClickAt(QTreeWidget& tree, QTreeWidgetItem* row, int offset) {
  tree.scrollToItem(row);
  const QRect area = tree.visualItemRect(row);
  QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, {area.left() + offset, area.center().y()});
}

void ClickText(QTreeWidget& tree, QTreeWidgetItem* row) { ClickAt(tree, row, tree.indentation()); }

void Expand(QTreeWidget& tree, QTreeWidgetItem* row) {
  if (row == tree.invisibleRootItem()) return;
  if (!row->isExpanded()) ClickAt(tree, row, -tree.indentation() / 2);
}

QStringList ChildTexts(const QTreeWidgetItem& parent) {
  QStringList texts;
  for (int i = 0; i < parent.childCount(); ++i) texts << parent.child(i)->text(0);
  return texts;
}

QTreeWidgetItem* Reach(QTreeWidget& tree, const QStringList& path) {
  QTreeWidgetItem* row = tree.invisibleRootItem();
  for (const QString& name : path) {
    Expand(tree, row);
    row = row->child(ChildTexts(*row).indexOf(name));
    if (!row) throw std::runtime_error("The tree has no row " + name.toStdString());
  }
  return row;
}

/// `visit` selects the row, and expands it if it can be expanded.
template <typename Visit>
int ExpectEveryLeaf(QTreeWidget& tree, const QLineEdit& edit, const BlueprintTable& table,
                    Visit visit) {
  int leaves = 0;
  for (QTreeWidgetItem* row = tree.topLevelItem(0); row; row = tree.itemBelow(row)) {
    const QString before = edit.text();
    visit(row);
    const bool isLeaf = row->childCount() == 0;
    leaves += isLeaf;
    EXPECT_EQ(edit.text().toStdString(), (isLeaf ? table.at(row->text(0)) : before).toStdString())
        << '"' << row->text(0).toStdString() << '"';
  }
  return leaves;
}

}  // namespace

QStringList RowsBelow(QTreeWidget& tree, const QStringList& path) {
  QTreeWidgetItem* category = Reach(tree, path);
  Expand(tree, category);
  return ChildTexts(*category);
}

void ClickRow(QTreeWidget& tree, const QStringList& path) {
  ClickText(tree, Reach(tree, path));
  Settle();
}

BlueprintTable ReadBlueprints(const QStringList& files, BlueprintField field) {
  BlueprintTable table;
  for (const QString& name : files) {
    QFile file(TESTS_FOLDER "/../src/catalogue/data/" + name);
    EXPECT_TRUE(file.open(QFile::ReadOnly | QFile::Text));
    for (const QString& line : QString(file.readAll()).split('\n', Qt::SkipEmptyParts)) {
      const QStringList cells = line.split('\t');
      table[cells[0]] = cells[field == BlueprintField::ResRef ? 1 : 2];
    }
  }
  return table;
}

int ExpectEveryLeafByKeys(QTreeWidget& tree, const QLineEdit& edit, const BlueprintTable& table) {
  return ExpectEveryLeaf(tree, edit, table, [&](const QTreeWidgetItem* row) {
    QTest::keyClick(&tree, row == tree.topLevelItem(0) ? Qt::Key_Home : Qt::Key_Down);
    QTest::keyClick(&tree, Qt::Key_Plus);
  });
}

int ExpectEveryLeafByMouse(QTreeWidget& tree, const QLineEdit& edit, const BlueprintTable& table) {
  return ExpectEveryLeaf(tree, edit, table, [&](QTreeWidgetItem* row) {
    ClickText(tree, row);
    Expand(tree, row);
  });
}

}  // namespace wrenfold
