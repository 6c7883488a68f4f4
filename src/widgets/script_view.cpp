#include "widgets/script_view.h"

#include <QScrollBar>
#include <QTextBlock>
#include <algorithm>

namespace wrenfold {
namespace {

/// Pasted text may hold characters at which Qt would begin a line that the script does not have.
QString OneBlockPerLine(const std::string& text) {
  QString shown = QString::fromStdString(text);
  for (const char16_t separator : {u'\r', u'\u2029', u'\uFDD0', u'\uFDD1'}) {
    shown.replace(separator, QChar::ReplacementCharacter);
  }
  return shown;
}

}  // namespace

ScriptView::ScriptView(QWidget* parent) : CodeView(parent) { setUndoRedoEnabled(false); }

void ScriptView::Show(const Script& script) {
  // Bottom first, so that the parts above still stand where they stood.
  const int bodyStart = static_cast<int>(head_.size());
  const int closingStart = bodyStart + static_cast<int>(body_.size());
  bool changed =
      Update(closingStart, closing_, script.ClosingLinesLifted ? Lines() : ClosingLines(script));
  changed |= Update(bodyStart, body_, script.Body);
  changed |= Update(0, head_, script.Head);
  if (!changed) return;

  moveCursor(QTextCursor::End);
  verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

bool ScriptView::Update(int first, Lines& shown, const Lines& wanted) {
  const auto [stale, fresh] = std::ranges::mismatch(shown, wanted);
  if (stale == shown.end() && fresh == wanted.end()) return false;

  std::string text;
  for (auto line = fresh; line != wanted.end(); ++line) text.append(*line).append("\n");

  const auto startOf = [&](Lines::iterator line) {
    return document()->findBlockByNumber(first + static_cast<int>(line - shown.begin())).position();
  };
  QTextCursor cursor(document());
  cursor.setPosition(startOf(stale));
  cursor.setPosition(startOf(shown.end()), QTextCursor::KeepAnchor);
  cursor.insertText(OneBlockPerLine(text));

  shown.erase(stale, shown.end());
  shown.insert(shown.end(), fresh, wanted.end());
  return true;
}

}  // namespace wrenfold
