#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>

// The least that a Qt program of our kind can cost.
int main(int argc, char* argv[]) {
  const QApplication application(argc, argv);
  QMainWindow window;
  window.menuBar()->addMenu("File")->addAction("Exit");
  window.setCentralWidget(new QPlainTextEdit);
  window.show();
  return QApplication::exec();
}
