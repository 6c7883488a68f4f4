#include "widgets/code_view.h"

#include <QFontDatabase>

namespace wrenfold {

CodeView::CodeView(QWidget* parent) : QPlainTextEdit(parent) {
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixed.setPointSizeF(font().pointSizeF());
  setFont(fixed);
  setLineWrapMode(NoWrap);
  setReadOnly(true);
  setTabChangesFocus(true);
}

QSize CodeView::sizeHint() const {
  constexpr int kColumns = 60;
  constexpr int kRows = 14;
  return {kColumns * fontMetrics().horizontalAdvance('0'), kRows * fontMetrics().lineSpacing()};
}

}  // namespace wrenfold
