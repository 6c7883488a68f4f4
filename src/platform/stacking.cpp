#include "platform/stacking.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace wrenfold {

void KeepAboveModalWindows(QWidget& window) {
  // Some X11 window managers raise all modal windows of a program above their non-modal children.
  // Staying on top for good would cover other programs too.
  if (QApplication::platformName() != "xcb") return;
  QObject::connect(qApp, &QApplication::focusWindowChanged, &window, [&window](QWindow* focus) {
    QWindow* own = window.windowHandle();
    if (!own) return;
    own->setFlag(Qt::WindowStaysOnTopHint, focus == own || focus == own->transientParent());
  });
}

void KeepKeyboardOffBlockedWindows(QObject& context) {
  const auto passOn = [] {
    QWidget* dialog = QApplication::activeModalWidget();
    const QWindow* focus = QApplication::focusWindow();
    if (dialog && focus && focus->isAncestorOf(dialog->windowHandle())) dialog->activateWindow();
  };
  QObject::connect(qApp, &QApplication::focusWindowChanged, &context, passOn, Qt::QueuedConnection);
}

}  // namespace wrenfold
