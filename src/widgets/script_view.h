#pragma once

#include "engine/script.h"
#include "widgets/code_view.h"

namespace wrenfold {

/// Shows the script being built. Only the lines that have changed are laid out again.
class ScriptView : public CodeView {
  Q_OBJECT

 public:
  explicit ScriptView(QWidget* parent = nullptr);

  /// Scrolls to the newest lines if anything has changed.
  void Show(const Script& script);

 private:
  /// Turns `shown`, which begins at line `first`, into `wanted`. Returns whether they differed.
  bool Update(int first, Lines& shown, const Lines& wanted);

  Lines head_;
  Lines body_;
  Lines closing_;
};

}  // namespace wrenfold
