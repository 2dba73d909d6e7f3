#include "runtime/timing.h"

#include <QTimer>
#include <algorithm>
#include <cmath>

#include "runtime/event_boundary.h"

namespace runtime {

timing::timing() : clock_(std::make_unique<QTimer>()) {
  clock_->setTimerType(Qt::PreciseTimer);
  QObject::connect(clock_.get(), &QTimer::timeout, [this] { run_event([this] { timer(); }); });
}

timing::~timing() = default;

void timing::start(double seconds) {
  interval_ = seconds;
  if (!(seconds > 0)) {
    clock_->stop();
    return;
  }
  const double ms = std::clamp(std::round(seconds * 1000.0), 1.0, 2147483647.0);
  clock_->start(static_cast<int>(ms));
}

void timing::stop() { clock_->stop(); }

bool timing::running() const { return clock_->isActive(); }

}  // namespace runtime
