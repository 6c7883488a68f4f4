#include "widgets/resref_edit.h"

#include <QValidator>

namespace wrenfold {
namespace {

class LowerCase : public QValidator {
 public:
  using QValidator::QValidator;

  State validate(QString& text, int&) const override {
    text = text.toLower();
    return Acceptable;
  }
};

}  // namespace

ResRefEdit::ResRefEdit(QWidget* parent) : QLineEdit(parent) { setValidator(new LowerCase(this)); }

}  // namespace wrenfold
