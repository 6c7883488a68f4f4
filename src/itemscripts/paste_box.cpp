#include "itemscripts/paste_box.h"

#include <QMimeData>
#include <algorithm>

namespace wrenfold {
namespace {

constexpr qsizetype kMostCharacters = 1'000'000;
constexpr qsizetype kMostLines = 20'000;
constexpr qsizetype kLongestLine = 10'000;

}  // namespace

PasteBox::PasteBox(QWidget* parent) : CodeView(parent) { setReadOnly(false); }

bool PasteBox::CanShow(const QString& text) {
  if (text.size() > kMostCharacters || text.contains(QChar::Null)) return false;
  const QList<QStringView> lines = QStringView(text).split(u'\n');
  return lines.size() <= kMostLines &&
         std::ranges::all_of(lines, [](QStringView line) { return line.size() <= kLongestLine; });
}

QString PasteBox::Text() const {
  return document()->toRawText().replace(QChar::ParagraphSeparator, u'\n');
}

void PasteBox::insertFromMimeData(const QMimeData* source) {
  if (const QString text = source->text(); CanShow(text)) {
    CodeView::insertFromMimeData(source);
  } else {
    emit Overflowed(text);
  }
}

}  // namespace wrenfold
