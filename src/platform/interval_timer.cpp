#include "platform/interval_timer.h"

namespace wrenfold {

TIntervalTimer::TIntervalTimer(QObject* owner, Interval interval, std::function<void()> onTimer)
    : timer_(owner), interval_(interval), onTimer_(std::move(onTimer)) {
  timer_.callOnTimeout([this] { Fire(); });
}

bool TIntervalTimer::Start() {
  if (interval_ == Interval::zero()) return false;
  timer_.start(interval_);
  active_ = true;
  return true;
}

void TIntervalTimer::Stop() {
  timer_.stop();
  active_ = false;
}

void TIntervalTimer::SetActive(bool active) {
  if (active) {
    Start();
  } else {
    Stop();
  }
}

void TIntervalTimer::SetInterval(Interval interval) {
  if (std::exchange(interval_, interval) == interval) return;
  if (active_ && !Start()) timer_.stop();
}

void TIntervalTimer::SetOnTimer(std::function<void()> onTimer) {
  onTimer_ = std::move(onTimer);
  if (!onTimer_) timer_.stop();
}

void TIntervalTimer::Fire() {
  if (OneShot) Stop();
  if (onTimer_) onTimer_();
}

}  // namespace wrenfold
