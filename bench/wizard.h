#pragma once

#include <QApplication>
#include <QWindow>

#include "app/flow.h"
#include "app/main_window.h"

namespace wrenfold {

/// Returns once the window is on the screen and painted.
inline void AwaitPaint(QWidget& window) {
  while (!window.windowHandle()->isExposed()) QApplication::processEvents();
  QApplication::processEvents();
}

/// The main window, shown, with a script that is ready for its first action.
struct Wizard {
  Wizard() {
    EmitSkeleton(script, ScriptType::Normal);
    EmitEvent(script, Event::Use);
    window.show();
    AwaitPaint(window);
  }

  Tmain window;
  Script& script = window.script();
  Flow flow{script, window};
};

}  // namespace wrenfold
