#pragma once

#include <QPlainTextEdit>

namespace wrenfold {

/// Script text: fixed-width, unwrapped, read-only unless told otherwise. Tab moves on.
class CodeView : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit CodeView(QWidget* parent = nullptr);

  QSize sizeHint() const override;
};

}  // namespace wrenfold
