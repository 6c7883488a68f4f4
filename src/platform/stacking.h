#pragma once

class QObject;
class QWidget;

namespace wrenfold {

/// Keeps a non-modal window in sight while it or its modal parent is in use.
void KeepAboveModalWindows(QWidget& window);

/// While `context` lives, a blocked window that is given the keyboard passes it on to the dialog
/// that blocks it. Otherwise a stray click behind a dialog would swallow whatever is typed next.
void KeepKeyboardOffBlockedWindows(QObject& context);

}  // namespace wrenfold
