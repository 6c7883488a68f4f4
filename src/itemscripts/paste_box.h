#pragma once

#include "widgets/code_view.h"

namespace wrenfold {

/// A text box for a whole script. It takes no text that would stall the window to lay out.
class PasteBox : public CodeView {
  Q_OBJECT

 public:
  explicit PasteBox(QWidget* parent = nullptr);

  static bool CanShow(const QString& text);

  /// Exactly what was pasted: `toPlainText` alters some blanks.
  QString Text() const;

 signals:
  /// Comes in place of a paste that the box cannot show.
  void Overflowed(const QString& text);

 protected:
  void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace wrenfold
