#pragma once

#include <QObject>
#include <concepts>

#include "engine/script.h"
#include "widgets/dialog.h"

namespace wrenfold {

/// The stack of windows above the main one. Only the topmost has control, and only this class hands
/// control on: focus plays no part.
class Flow : public QObject {
  Q_OBJECT

 public:
  Flow(Script& script, QWidget& mainWindow) : script_(script), mainWindow_(mainWindow) {}

  Script& script() const { return script_; }

  /// Opens a dialog above the topmost window. Its constructor gets the script if it asks for it,
  /// then its opener, then `extras`.
  template <std::derived_from<Dialog> Window, typename... Extras>
  Window* Open(Extras&&... extras) {
    Window* window = nullptr;
    if constexpr (std::constructible_from<Window, Script&, QWidget*, Extras...>) {
      window = new Window(script_, Top(), std::forward<Extras>(extras)...);
    } else {
      window = new Window(Top(), std::forward<Extras>(extras)...);
    }
    Push(window);
    return window;
  }

  /// Opens a dialog each time that the signal comes.
  template <std::derived_from<Dialog> Window, typename Sender, typename Signal>
  void OpenOn(const Sender* sender, Signal signal) {
    connect(sender, signal, this, [this] { Open<Window>(); });
  }

 signals:
  void ScriptChanged();
  /// The last dialog has closed.
  void MainWindowActivated();

 private:
  QWidget* Top() const;
  void Push(Dialog* dialog);
  void Pop(Dialog* dialog);
  void HandOver();

  Script& script_;
  QWidget& mainWindow_;
  QList<Dialog*> dialogs_;
};

/// For a table whose rows open windows.
template <typename Window>
void Open(Flow& flow) {
  flow.Open<Window>();
}

}  // namespace wrenfold
