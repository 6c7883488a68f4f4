#pragma once

#include <QTextBrowser>

namespace wrenfold {

/// A page of help: as wide as reads well, and as tall as its text. A long one scrolls.
class HelpPage : public QTextBrowser {
  Q_OBJECT

 public:
  explicit HelpPage(QWidget* parent = nullptr);

  QSize sizeHint() const override;
};

}  // namespace wrenfold
