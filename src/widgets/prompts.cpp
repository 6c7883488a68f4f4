#include "widgets/prompts.h"

#include <QFileDialog>
#include <QMessageBox>

namespace wrenfold {
namespace {

QMessageBox* OpenMessage(QWidget* opener, QMessageBox::Icon icon, const QString& caption,
                         const QString& text, QMessageBox::StandardButtons buttons) {
  auto* box = new QMessageBox(icon, caption, text, buttons, opener);
  box->setTextFormat(Qt::PlainText);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
  return box;
}

}  // namespace

void Ask(QWidget* opener, const QString& caption, const QString& text,
         std::function<void(bool yes)> onAnswer) {
  auto* box =
      OpenMessage(opener, QMessageBox::NoIcon, caption, text, QMessageBox::Yes | QMessageBox::No);
  QObject::connect(box, &QDialog::finished, opener, [onAnswer = std::move(onAnswer)](int button) {
    onAnswer(button == QMessageBox::Yes);
  });
}

void Tell(QWidget* opener, const QString& caption, const QString& text) {
  OpenMessage(opener, QMessageBox::NoIcon, caption, text, QMessageBox::Ok);
}

void ReportError(QWidget* opener, const QString& caption, const QString& reason) {
  OpenMessage(opener, QMessageBox::Critical, caption, reason, QMessageBox::Ok);
}

void ChooseScriptFile(QWidget* opener, FileUse use, std::function<void(const QString&)> onChosen) {
  auto* dialog = new QFileDialog(opener);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setNameFilter("NWN script files (.nss) (*.nss)");
  dialog->setOption(QFileDialog::HideNameFilterDetails);
  dialog->setDefaultSuffix("nss");
  dialog->setAcceptMode(use == FileUse::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog->setFileMode(use == FileUse::Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  QObject::connect(dialog, &QDialog::accepted, opener, [dialog, onChosen = std::move(onChosen)] {
    onChosen(dialog->selectedFiles().value(0));
  });
  dialog->open();
}

}  // namespace wrenfold
