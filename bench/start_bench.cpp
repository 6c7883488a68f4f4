#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <chrono>

namespace {

/// Learns from the X server when a program shows a window.
class WindowWatch {
 public:
  WindowWatch() {
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(server_)).data->root;
    xcb_request_check(
        server_, xcb_change_window_attributes_checked(server_, root, XCB_CW_EVENT_MASK, &mask));
  }
  ~WindowWatch() { xcb_disconnect(server_); }

  void Wait() {
    while (xcb_generic_event_t* event = xcb_wait_for_event(server_)) {
      const bool shown = event->response_type == XCB_MAP_NOTIFY;
      std::free(event);
      if (shown) return;
    }
  }

 private:
  xcb_connection_t* server_ = xcb_connect(nullptr, nullptr);
};

double PeakMegabytes(const QProcess& program) {
  QFile status("/proc/" + QString::number(program.processId()) + "/status");
  status.open(QIODevice::ReadOnly);
  return QRegularExpression(R"(VmHWM:\s*(\d+))").match(status.readAll()).captured(1).toInt() /
         1024.0;
}

void StartToFirstWindow(benchmark::State& state, const char* path) {
  for (auto _ : state) {
    WindowWatch watch;
    QProcess program;
    const auto start = std::chrono::steady_clock::now();
    program.start(path, {});
    watch.Wait();
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());

    QThread::msleep(600);  // Long enough to paint, and for the start-up work.
    state.counters["peak_MB"] = PeakMegabytes(program);
    program.kill();
    program.waitForFinished();
  }
}

constexpr int kStarts = 20;
BENCHMARK_CAPTURE(StartToFirstWindow, EmptyWindow, EMPTY_PROGRAM)
    ->UseManualTime()
    ->Iterations(kStarts);
BENCHMARK_CAPTURE(StartToFirstWindow, Wrenfold, WRENFOLD_PROGRAM)
    ->UseManualTime()
    ->Iterations(kStarts);

}  // namespace
