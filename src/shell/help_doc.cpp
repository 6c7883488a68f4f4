#include "shell/help_doc.h"

#include "engine/product.h"
#include "platform/desktop.h"
#include "ui_help_doc.h"

namespace wrenfold {
namespace {

void MakeLink(QLabel* label, const QString& text, const QString& scheme = {}) {
  const QString address = scheme + text;
  label->setText("<a href=\"" + address.toHtmlEscaped() + "\">" + text.toHtmlEscaped() + "</a>");
  label->setToolTip("Open " + address);
  QObject::connect(label, &QLabel::linkActivated, OpenAddress);
}

}  // namespace

Thelpdoc::Thelpdoc(QWidget* opener) : Dialog(opener) {
  Ui::Thelpdoc ui;
  ui.setupUi(form());
  MakeLink(ui.mailLink, kMailAddress, "mailto:");
  MakeLink(ui.downloadLink, kDownloadPage);
  MakeLink(ui.patchLink, kPatchPage);
  MakeLink(ui.homeLink, kHomePage);
  AddCloseButton();
}

}  // namespace wrenfold
