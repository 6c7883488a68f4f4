#pragma once

#include <QTreeWidget>

#include "catalogue/categories.h"
#include "catalogue/reslist.h"

class QLineEdit;

namespace wrenfold {

/// Blueprints by category. A category gets its rows when it is first expanded.
class BlueprintTree : public QTreeWidget {
  Q_OBJECT
  Q_PROPERTY(int lines MEMBER lines_)

 public:
  explicit BlueprintTree(QWidget* parent = nullptr);

  /// Shows the categories below `root`, which must outlive the tree. Each blueprint that the user
  /// selects replaces the text of `target` with its resref or its tag.
  void Offer(const CatalogueNode& root, BlueprintLookup find, BlueprintField field,
             QLineEdit* target);

  /// Collapses every category and selects nothing.
  void CollapseAll();

  /// How many rows are in view.
  void setLines(int lines) { lines_ = lines; }

  QSize sizeHint() const override;

 private:
  void Pick();

  BlueprintLookup find_ = nullptr;
  BlueprintField field_ = BlueprintField::ResRef;
  QLineEdit* target_ = nullptr;
  bool picking_ = false;
  int lines_ = 1;
};

}  // namespace wrenfold
