#pragma once

#include <QTimer>
#include <chrono>
#include <functional>

namespace wrenfold {

/// Calls a function every so often. Without an interval or a function it rests, but stays active.
class TIntervalTimer {
 public:
  using Interval = std::chrono::milliseconds;

  explicit TIntervalTimer(QObject* owner, Interval interval = std::chrono::seconds(1),
                          std::function<void()> onTimer = {});

  /// Begins a whole new interval. Fails if the interval is 0.
  bool Start();
  void Stop();

  bool Active() const { return active_; }
  void SetActive(bool active);
  /// An active timer begins the new interval at once.
  void SetInterval(Interval interval);
  void SetOnTimer(std::function<void()> onTimer);

  /// It stops before it calls.
  bool OneShot = false;

 private:
  void Fire();

  QTimer timer_;
  Interval interval_;
  std::function<void()> onTimer_;
  bool active_ = false;
};

}  // namespace wrenfold
