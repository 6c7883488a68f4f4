#include "widgets/blueprint_tree.h"

#include <QCollator>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <algorithm>

#include "platform/desktop.h"
#include "widgets/controls.h"

namespace wrenfold {
namespace {

constexpr int kWidthInCharacters = 60;

class Row : public QTreeWidgetItem {
 public:
  explicit Row(const CatalogueNode& node) : QTreeWidgetItem({ToQString(node.Name)}), Node(node) {
    if (node.IsCategory()) setChildIndicatorPolicy(ShowIndicator);
  }

  const CatalogueNode& Node;
};

const CatalogueNode& NodeOf(const QTreeWidgetItem* row) {
  return static_cast<const Row*>(row)->Node;
}

void SortAlphabetically(QList<QTreeWidgetItem*>& rows) {
  // The C locale has no alphabet: it would put every capital before "a".
  const QLocale locale = QLocale().collation();
  const QCollator collator(locale.language() == QLocale::C ? QLocale(QLocale::English) : locale);
  std::stable_sort(rows.begin(), rows.end(), [&](const auto* a, const auto* b) {
    return collator.compare(a->text(0), b->text(0)) < 0;
  });
}

void Fill(QTreeWidgetItem& parent, const CatalogueNode& category) {
  if (parent.childCount() > 0) return;
  QList<QTreeWidgetItem*> rows;
  for (const CatalogueNode& child : category.Children) rows << new Row(child);
  if (category.Sorted) SortAlphabetically(rows);
  parent.addChildren(rows);
}

}  // namespace

BlueprintTree::BlueprintTree(QWidget* parent) : QTreeWidget(parent) {
  setHeaderHidden(true);
  setUniformRowHeights(true);
  setTextElideMode(Qt::ElideMiddle);  // Long names differ at their ends.

  connect(this, &QTreeWidget::itemExpanded, [](QTreeWidgetItem* row) { Fill(*row, NodeOf(row)); });
  connect(this, &QTreeWidget::itemSelectionChanged, this, &BlueprintTree::Pick);
}

void BlueprintTree::Offer(const CatalogueNode& root, BlueprintLookup find, BlueprintField field,
                          QLineEdit* target) {
  find_ = find;
  field_ = field;
  target_ = target;
  Fill(*invisibleRootItem(), root);

  // Once the edit says something else, the same blueprint can be picked again.
  connect(target, &QLineEdit::textChanged, this, [this] {
    if (!picking_) clearSelection();
  });
}

void BlueprintTree::CollapseAll() {
  setCurrentItem(nullptr);
  collapseAll();
}

QSize BlueprintTree::sizeHint() const {
  return {kWidthInCharacters * fontMetrics().averageCharWidth(),
          lines_ * fontMetrics().lineSpacing()};
}

void BlueprintTree::Pick() {
  const QTreeWidgetItem* row = selectedItems().value(0);
  if (!row || NodeOf(row).IsCategory()) return;
  const BlueprintAnswer answer = find_(NodeOf(row).Name, field_);
  const QScopedValueRollback guard(picking_, true);
  // Unlike `setText`, this lets the user undo back to what was typed.
  target_->selectAll();
  target_->insert(ToQString(answer.Text));
  if (!answer.Found) Beep();
}

}  // namespace wrenfold
