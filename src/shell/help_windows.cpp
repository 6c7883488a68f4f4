#include "shell/help_windows.h"

#include <QFile>

#include "widgets/code_view.h"

namespace wrenfold {
namespace {

QString HelpFile(const QString& name) {
  QFile file(":/help/" + name);
  return file.open(QIODevice::ReadOnly | QIODevice::Text) ? file.readAll() : QString();
}

}  // namespace

HelpWindow::HelpWindow(QWidget* opener, const QString& title, const QString& page)
    : Dialog(opener) {
  ui_.setupUi(form());
  setWindowTitle(title);
  ui_.page->setAccessibleName(title);
  ui_.page->setHtml(HelpFile(page + ".html"));
  ui_.examples->hide();
  AddCloseButton();
}

void HelpWindow::AddScript(const QString& caption, const QString& name) {
  auto* script = new CodeView;
  script->setObjectName(name);
  script->setAccessibleName(caption);
  script->setPlainText(HelpFile(name + ".nss"));
  script->setMaximumHeight((script->blockCount() + 1) * script->fontMetrics().lineSpacing());
  script->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

  auto* column = new QVBoxLayout;
  column->addWidget(new QLabel(caption));
  column->addWidget(script);
  ui_.row->addLayout(column, 1);
  ui_.examples->show();
}

Tusehow::Tusehow(QWidget* opener) : HelpWindow(opener, "How do I use the script?", "howto_use") {}

Tnormscripthelp::Tnormscripthelp(QWidget* opener)
    : HelpWindow(opener, "Need help", "normscript_help") {}

Tconcept_help::Tconcept_help(QWidget* opener)
    : HelpWindow(opener, "Help with some concepts (or: What is a ResRef?)", "help_concept") {}

Tcodegen::Tcodegen(QWidget* opener)
    : HelpWindow(opener, "About the generated code", "codegen_doc") {}

Tonce_tut::Tonce_tut(QWidget* opener)
    : HelpWindow(opener, "Do once / local variables tutorial", "oncetut") {
  AddScript("Text Appears When:", "once_check");
  AddScript("Actions Taken:", "once_mark");
}

Tpartydoc::Tpartydoc(QWidget* opener) : HelpWindow(opener, "Local party variables", "party_doc") {
  AddScript("The include file qx_party:", "qx_party");
}

Twhentofire::Twhentofire(QWidget* opener)
    : HelpWindow(opener, "When to fire - what's this?", "smith_when") {}

Tfakespelldoc::Tfakespelldoc(QWidget* opener)
    : HelpWindow(opener, "What is a fake spell", "fakespell") {}

}  // namespace wrenfold
