// The sio_* entries: argument checks and port bookkeeping.  The device work
// is in termios_port, the waiting rule of sio_iqueue in iqueue_run.
#include "api232/api232.h"

#include <chrono>
#include <memory>
#include <mutex>

#include "longest_wait.h"
#include "port_state.h"

namespace {

using api232::open_port;
using api232::port_registry;
using api232::wait_of;
using clock = std::chrono::steady_clock;

// Runs `call` on the open port `number` under the port's lock.  A device
// that went away during the call is closed and forgotten here, so from the
// next call on the number counts as not open (SIO_BADPORT).  Nothing may
// escape into a C caller: an exception (memory) becomes SIO_FAIL.
template <typename Call>
long on_port(long number, bool is_query, Call&& call) noexcept {
  try {
    const std::shared_ptr<open_port> port = port_registry::instance().find(number);
    if (!port) return SIO_BADPORT;
    std::lock_guard<std::mutex> hold(port->lock);
    if (!port->line.is_open()) return SIO_BADPORT;  // closed while we waited for the lock
    if (!is_query) port->run.interrupt();
    const long result = call(*port);
    if (port->line.gone()) {
      port->line.close();
      port_registry::instance().forget(*port);
    }
    return result;
  } catch (...) {
    return SIO_FAIL;
  }
}

template <typename Call>
long on_port(long number, Call&& call) noexcept {
  return on_port(number, false, std::forward<Call>(call));
}

const unsigned char* bytes(const char* buf) { return reinterpret_cast<const unsigned char*>(buf); }

bool bad_buffer(const char* buf, long length) {
  return length < 0 || (length > 0 && buf == nullptr);
}

}  // namespace

extern "C" {

long sio_open(long port) {
  try {
    return port_registry::instance().open(port);
  } catch (...) {
    return SIO_FAIL;
  }
}

long sio_close(long port) {
  try {
    const std::shared_ptr<open_port> p = port_registry::instance().take(port);
    if (!p) return SIO_BADPORT;
    std::lock_guard<std::mutex> hold(p->lock);
    p->line.close();
    return SIO_OK;
  } catch (...) {
    return SIO_FAIL;
  }
}

long sio_iqueue(long port) {
  return on_port(port, true, [](open_port& p) {
    const clock::time_point called = clock::now();
    long count = p.line.waiting();
    if (count == 0) {
      const clock::duration allowed = p.run.wait_allowed(called);
      if (allowed > clock::duration::zero()) count = p.line.wait_for_input(allowed);
    }
    if (count >= 0) p.run.answered(count == 0, clock::now());
    return count;
  });
}

long sio_getch(long port) {
  return on_port(port, [](open_port& p) {
    unsigned char byte = 0;
    const long n = p.line.read_some(&byte, 1);
    return n == 1 ? static_cast<long>(byte) : n;
  });
}

long sio_read(long port, char* buf, long length) {
  return on_port(port, [&](open_port& p) {
    if (bad_buffer(buf, length)) return static_cast<long>(SIO_BADPARM);
    if (length == 0) return 0L;
    const long n = p.line.read_some(reinterpret_cast<unsigned char*>(buf), length);
    return n == SIO_NODATA ? 0L : n;
  });
}

long sio_putch(long port, long term) {
  return on_port(port, [&](open_port& p) {
    if (term < 0 || term > 255) return static_cast<long>(SIO_BADPARM);
    const unsigned char byte = static_cast<unsigned char>(term);
    const long n = p.line.write_all(&byte, 1, wait_of(p.write_total_ms));
    return n == 1 ? static_cast<long>(SIO_OK) : n;
  });
}

long sio_write(long port, char* buf, long length) {
  return on_port(port, [&](open_port& p) {
    if (bad_buffer(buf, length)) return static_cast<long>(SIO_BADPARM);
    return p.line.write_all(bytes(buf), length, wait_of(p.write_total_ms));
  });
}

// Puts what fits in the output queue now, without waiting.
long sio_putb(long port, char* buf, long length) {
  return on_port(port, [&](open_port& p) {
    if (bad_buffer(buf, length)) return static_cast<long>(SIO_BADPARM);
    const long n = p.line.write_all(bytes(buf), length, wait_of(0));
    return n == SIO_WRITETIMEOUT ? 0L : n;
  });
}

// As sio_putb, but waits up to `tick` ms for room.
long sio_putb_x(long port, char* buf, long length, long tick) {
  return on_port(port, [&](open_port& p) {
    if (bad_buffer(buf, length) || tick < 0) return static_cast<long>(SIO_BADPARM);
    const long n = p.line.write_all(bytes(buf), length, wait_of(tick));
    return n == SIO_WRITETIMEOUT ? 0L : n;
  });
}

long sio_flush(long port, long func) {
  return on_port(port, [&](open_port& p) {
    switch (func) {
      case SIO_FLUSH_INPUT: return p.line.flush(true, false);
      case SIO_FLUSH_OUTPUT: return p.line.flush(false, true);
      case SIO_FLUSH_BOTH: return p.line.flush(true, true);
      default: return static_cast<long>(SIO_BADPARM);
    }
  });
}

long sio_oqueue(long port) {
  return on_port(port, [](open_port& p) { return p.line.output_waiting(); });
}

long sio_lstatus(long port) {
  return on_port(port, [](open_port& p) { return p.line.line_status(); });
}

long sio_lctrl(long port, long mode) {
  return on_port(port, [&](open_port& p) { return p.line.set_lines(mode); });
}

// A break of `time` ms (cut at longest_wait_ms, ended early by a hang-up);
// 0 asks for the driver's standard length.
long sio_break(long port, long time) {
  return on_port(port, [&](open_port& p) {
    if (time < 0) return static_cast<long>(SIO_BADPARM);
    return p.line.send_break(time);
  });
}

long sio_flowctrl(long port, long mode) {
  return on_port(port, [&](open_port& p) { return p.line.set_flow(mode); });
}

long sio_Tx_hold(long port) {
  return on_port(port, [](open_port& p) { return p.line.output_held(); });
}

long sio_getbaud(long port) {
  return on_port(port, [](open_port& p) { return p.line.speed(); });
}

long sio_getmode(long port) {
  return on_port(port, [](open_port& p) { return p.line.mode(); });
}

long sio_getflow(long port) {
  return on_port(port, [](open_port& p) { return p.line.flow(); });
}

long sio_DTR(long port, long mode) {
  return on_port(port, [&](open_port& p) {
    if (mode != 0 && mode != 1) return static_cast<long>(SIO_BADPARM);
    return p.line.set_line(SIO_C_DTR, mode == 1);
  });
}

long sio_RTS(long port, long mode) {
  return on_port(port, [&](open_port& p) {
    if (mode != 0 && mode != 1) return static_cast<long>(SIO_BADPARM);
    return p.line.set_line(SIO_C_RTS, mode == 1);
  });
}

long sio_baud(long port, long speed) {
  return on_port(port, [&](open_port& p) { return p.line.set_speed(speed); });
}

long sio_ioctl(long port, long baud, long mode) {
  return on_port(port, [&](open_port& p) { return p.line.set_speed_and_mode(baud, mode); });
}

// Framing and parity errors reach a raw Linux tty only as counters that
// most drivers do not keep; there is no status to give.
long sio_data_status(long port) {
  return on_port(port, [](open_port&) { return static_cast<long>(SIO_FAIL); });
}

// The kernel offers no output low-water mark to set.
long sio_TxLowWater(long port, long size) {
  return on_port(port, [&](open_port&) {
    return size < 0 ? static_cast<long>(SIO_BADPARM) : static_cast<long>(SIO_FAIL);
  });
}

long sio_SetWriteTimeouts(long port, long timeouts) {
  return on_port(port, [&](open_port& p) {
    if (timeouts < 0) return static_cast<long>(SIO_BADPARM);
    p.write_total_ms = timeouts;
    return static_cast<long>(SIO_OK);
  });
}

// Every write ends within its call, so what is left to abort is the
// output that the kernel still holds.
long sio_AbortWrite(long port) {
  return on_port(port, [](open_port& p) { return p.line.flush(false, true); });
}

long sio_SetReadTimeouts(long port, long totaltimeouts, long intervaltimeouts) {
  return on_port(port, [&](open_port& p) {
    if (totaltimeouts < 0 || intervaltimeouts < 0) return static_cast<long>(SIO_BADPARM);
    p.read_total_ms = totaltimeouts;
    p.read_interval_ms = intervaltimeouts;
    return static_cast<long>(SIO_OK);
  });
}

// No read waits, so none is pending to abort.
long sio_AbortRead(long port) {
  return on_port(port, [](open_port&) { return static_cast<long>(SIO_OK); });
}

long sio_GetReadTimeouts(long port, long* totaltimeouts, long* intervaltimeouts) {
  return on_port(port, [&](open_port& p) {
    if (totaltimeouts == nullptr || intervaltimeouts == nullptr) {
      return static_cast<long>(SIO_BADPARM);
    }
    *totaltimeouts = p.read_total_ms;
    *intervaltimeouts = p.read_interval_ms;
    return static_cast<long>(SIO_OK);
  });
}

long sio_GetWriteTimeouts(long port, long* totaltimeouts) {
  return on_port(port, [&](open_port& p) {
    if (totaltimeouts == nullptr) return static_cast<long>(SIO_BADPARM);
    *totaltimeouts = p.write_total_ms;
    return static_cast<long>(SIO_OK);
  });
}

}  // extern "C"
