#pragma once

class QWidget;

namespace wrenfold {

/// Keeps a non-modal window in sight while it or its modal parent is in use.
void KeepAboveModalWindows(QWidget& window);

}  // namespace wrenfold
