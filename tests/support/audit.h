#pragma once

class QWidget;

namespace wrenfold {

/// Checks what every window of ours owes its user: it fits the screen, nothing in it is clipped,
/// and each field has an accessible name. Each look of a window is checked once.
///
/// If WRENFOLD_SHOTS names a folder, a picture of each look is saved there.
void Audit(QWidget& window);

}  // namespace wrenfold
