#pragma once

#include <QPlainTextEdit>

namespace wrenfold {

/// Script text: fixed-width, unwrapped, read-only unless told otherwise. Tab moves on.
class CodeView : public QPlainTextEdit {
  Q_OBJECT
  Q_PROPERTY(bool fitsText MEMBER fitsText_ WRITE setFitsText)

 public:
  explicit CodeView(QWidget* parent = nullptr);

  /// For a short sample: the view asks for just the room that its text needs.
  void setFitsText(bool fits);

  QSize sizeHint() const override;

 private:
  bool fitsText_ = false;
};

}  // namespace wrenfold
