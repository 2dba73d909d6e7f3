// The runtime's timing object: once started, timer() runs once per
// interval on the GUI thread, between events, inside the event boundary.
// Its owner keeps it alive; the program need not hold a variable for it to
// go on ticking.
#pragma once

#include <memory>

class QTimer;

namespace runtime {

class timing {
 public:
  timing();
  virtual ~timing();
  timing(const timing&) = delete;
  timing& operator=(const timing&) = delete;

  // Starts, or restarts at the new interval.  An interval of 0 or less
  // stops it: a zero interval would tick on every turn of the event loop.
  virtual void start(double seconds);
  // No effect when stopped.
  virtual void stop();

  bool running() const;
  // The interval of the last start, in seconds.
  double interval() const { return interval_; }

  // The tick.  Public so that the program (and tests) can raise it as the
  // runtime's event call does.
  virtual void timer() {}

 private:
  std::unique_ptr<QTimer> clock_;
  double interval_ = 0;
};

}  // namespace runtime
