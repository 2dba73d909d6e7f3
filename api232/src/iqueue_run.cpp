#include "iqueue_run.h"

#include <algorithm>

namespace api232 {

iqueue_run::clock::duration iqueue_run::wait_allowed(clock::time_point now) {
  if (!after_empty_answer_ || now - last_empty_answer_ > max_gap) {
    after_empty_answer_ = false;  // this call starts a run of its own
    return clock::duration::zero();
  }
  // The start stays fixed, so passes share one budget: 200 ms in, 300 ms remain.
  return std::max(run_start_ + budget - now, clock::duration::zero());
}

void iqueue_run::answered(bool empty, clock::time_point now) {
  if (!empty) {
    after_empty_answer_ = false;
    return;
  }
  if (!after_empty_answer_) run_start_ = now;
  after_empty_answer_ = true;
  last_empty_answer_ = now;
}

void iqueue_run::interrupt() { after_empty_answer_ = false; }

}  // namespace api232
