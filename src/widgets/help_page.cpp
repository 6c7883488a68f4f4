#include "widgets/help_page.h"

#include <QFontDatabase>
#include <QScrollBar>
#include <memory>

namespace wrenfold {
namespace {

constexpr int kColumns = 110;
constexpr int kMostLines = 38;

constexpr char kStyle[] = R"(
  h3 { font-size: medium; margin-top: 14px; margin-bottom: 0; }
  p, pre, ol, ul, table { margin-top: 5px; margin-bottom: 5px; }
  ol, ul { margin-left: 24px; -qt-list-indent: 0; }
  li { margin-bottom: 3px; }
  pre { margin-left: 24px; }
  th, td { text-align: left; padding-right: 16px; padding-bottom: 3px; }
)";

}  // namespace

HelpPage::HelpPage(QWidget* parent) : QTextBrowser(parent) {
  const QString fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
  document()->setDefaultStyleSheet(kStyle + ("code, pre { font-family: '" + fixed + "'; }"));
  document()->setDocumentMargin(fontMetrics().height());
}

QSize HelpPage::sizeHint() const {
  const int width = kColumns * fontMetrics().averageCharWidth();
  const std::unique_ptr<QTextDocument> trial(document()->clone());
  trial->setTextWidth(width);
  const int height = std::min(qCeil(trial->size().height()), kMostLines * fontMetrics().height());
  const int frame = 2 * frameWidth();
  return {width + verticalScrollBar()->sizeHint().width() + frame, height + frame};
}

}  // namespace wrenfold
