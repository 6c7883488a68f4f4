#pragma once

#include <QButtonGroup>
#include <QGroupBox>

class QGridLayout;

namespace wrenfold {

/// A titled set of radio buttons, filled column by column. A flat one has no frame, to stand in a
/// row of a form.
class RadioGroup : public QGroupBox {
  Q_OBJECT
  Q_PROPERTY(int columns MEMBER columns_)
  Q_PROPERTY(QStringList items READ items WRITE setItems)
  Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)

 public:
  explicit RadioGroup(QWidget* parent = nullptr);

  /// Takes effect with the next `setItems`.
  void setColumns(int columns) { columns_ = columns; }

  QStringList items() const;
  void setItems(const QStringList& items);

  /// -1 while no item is chosen. It may be set before the items are.
  int currentIndex() const { return index_; }
  void setCurrentIndex(int index);

  /// Whether the first item is chosen. In a question with two answers, that is the positive one.
  bool OnFirst() const { return index_ == 0; }

  /// The choice as an enum whose values are in the order of the items.
  template <typename Enum>
  Enum Chosen() const {
    return static_cast<Enum>(index_);
  }

 signals:
  void currentIndexChanged(int index);
  /// The user has clicked an item, or pressed Space on it.
  void Picked(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void ShowChoice();

  QButtonGroup buttons_{this};
  QGridLayout* grid_;
  int columns_ = 1;
  int index_ = -1;
};

}  // namespace wrenfold
