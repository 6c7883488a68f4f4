#pragma once

#include <QList>

class QWidget;

namespace wrenfold {

/// The widgets that can take the focus, hidden ones included, in the order of their layouts.
QList<QWidget*> ControlsInReadingOrder(QWidget& parent);

/// Focuses the first control that is shown, enabled and no push button. Returns whether there is
/// one.
bool FocusFirstField(QWidget& parent);

/// Makes Tab follow the reading order, keeps the wheel from altering a field without focus, and
/// gives a long list a scroll bar.
void TeachManners(QWidget& window);

/// Some dark themes leave the prompts of lists black. This derives their colour from that of text.
void MakePromptsReadable();

}  // namespace wrenfold
