#include "platform/desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

namespace wrenfold {
namespace {

int beeps = 0;

}  // namespace

void Beep() {
  ++beeps;
  QApplication::beep();
}

int BeepCount() { return beeps; }

void OpenAddress(const QString& address) { QDesktopServices::openUrl(QUrl(address)); }

}  // namespace wrenfold
