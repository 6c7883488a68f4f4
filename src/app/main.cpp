#include <QApplication>
#include <QIcon>
#include <QTimer>

#include "app/main_window.h"
#include "app/shell.h"
#include "widgets/manners.h"

int main(int argc, char* argv[]) {
  const QApplication application(argc, argv);
  QApplication::setApplicationName("Quorlen's ZUR ividur odaravado");
  QApplication::setDesktopFileName("wrenfold");
  QApplication::setWindowIcon(QIcon(":/pictures/icon.png"));
  // With the main window in the notification area, any window may be the last.
  QApplication::setQuitOnLastWindowClosed(false);
  wrenfold::MakePromptsReadable();

  wrenfold::Tmain window;
  wrenfold::Shell& shell = window.shell();
  QObject::connect(&shell, &wrenfold::Shell::Exiting, [] { QApplication::exit(); });
  window.show();

  constexpr std::chrono::milliseconds kTimeToAppear{250};
  QTimer::singleShot(kTimeToAppear, &shell, [&shell] { shell.StartUp(); });
  return QApplication::exec();
}
