#pragma once

class QWidget;

namespace wrenfold {

/// Gives a visible window its button on the taskbar, or takes it away. Works on X11; elsewhere the
/// button stays.
void SetTaskbarButton(QWidget& window, bool shown);

}  // namespace wrenfold
