#include <QApplication>
#include <QIcon>

#include "app/main_window.h"

int main(int argc, char* argv[]) {
  const QApplication application(argc, argv);
  QApplication::setApplicationName("Quorlen's ZUR ividur odaravado");
  QApplication::setDesktopFileName("wrenfold");
  QApplication::setWindowIcon(QIcon(":/pictures/icon.png"));

  wrenfold::Tmain window;
  window.show();
  return QApplication::exec();
}
