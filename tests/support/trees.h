#pragma once

#include <QTreeWidget>
#include <map>
#include <string>

#include "catalogue/reslist.h"

// Uses a blueprint tree with the mouse and the keys.
namespace wrenfold {

/// The texts of the rows directly below a category, or of the roots.
QStringList RowsBelow(QTreeWidget& tree, const QStringList& path = {});

/// Opens each category on the path, and clicks the row at its end.
void ClickRow(QTreeWidget& tree, const QStringList& path);

/// From name to resref or tag, read from files of src/catalogue/data without the program's help.
using BlueprintTable = std::map<QString, QString>;
BlueprintTable ReadBlueprints(const QStringList& files, BlueprintField field);

// Each goes through all rows of the tree, expects a leaf to write its value into the edit and a
// category to write nothing, and returns how many leaves there were.
int ExpectEveryLeafByKeys(QTreeWidget& tree, const QLineEdit& edit, const BlueprintTable& table);
int ExpectEveryLeafByMouse(QTreeWidget& tree, const QLineEdit& edit, const BlueprintTable& table);

}  // namespace wrenfold
