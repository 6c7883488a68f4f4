#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "platform/settings.h"

int main(int argc, char* argv[]) {
  benchmark::Initialize(&argc, argv);
  benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);

  // The settings of someone who has answered every question.
  const QTemporaryDir home;
  qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
  qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
  const QApplication application(argc, argv);
  namespace settings = wrenfold::settings;
  settings::WriteCurrentVersion();
  settings::Write(settings::kUseSystemTray, false);
  settings::Write(settings::kUseAutoUpdate, false);
  settings::Write(settings::kScriptReadyShow, false);

  benchmark::RunSpecifiedBenchmarks();
}
