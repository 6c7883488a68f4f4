#include "widgets/code_view.h"

#include <QFontDatabase>
#include <QtMath>

namespace wrenfold {

CodeView::CodeView(QWidget* parent) : QPlainTextEdit(parent) {
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixed.setPointSizeF(font().pointSizeF());
  setFont(fixed);
  setLineWrapMode(NoWrap);
  setReadOnly(true);
  setTabChangesFocus(true);
}

void CodeView::setFitsText(bool fits) {
  fitsText_ = fits;
  setVerticalScrollBarPolicy(fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
}

QSize CodeView::sizeHint() const {
  if (fitsText_) {
    const int border = frameWidth() + qCeil(document()->documentMargin()) + 1;
    const int slack = 4 * fontMetrics().horizontalAdvance('0');
    return fontMetrics().size(0, toPlainText()).grownBy({border, border, border + slack, border});
  }
  constexpr int kColumns = 60;
  constexpr int kRows = 14;
  return {kColumns * fontMetrics().horizontalAdvance('0'), kRows * fontMetrics().lineSpacing()};
}

}  // namespace wrenfold
