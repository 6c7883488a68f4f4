#include <gmock/gmock.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

int main(int argc, char* argv[]) {
  testing::InitGoogleMock(&argc, argv);

  // No display, the smallest screen that we support, and none of the user's own settings.
  const QTemporaryDir home;
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TESTS_FOLDER "/support/screen.json");
  qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
  qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
  QSettings::setDefaultFormat(QSettings::IniFormat);

  static const QtMessageHandler print = qInstallMessageHandler(
      [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        const bool noise = message.startsWith("This plugin does not support") ||
                           message.startsWith("Keyboard event not accepted");
        if (!noise) print(type, context, message);
      });

  const QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
