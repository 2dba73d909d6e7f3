#include "link/uo_232.h"

#include <algorithm>
#include <vector>

namespace reader_link {

namespace {

using fn_port = long(long);
using fn_port_value = long(long, long);
using fn_port_two = long(long, long, long);
using fn_port_buffer = long(long, char*, long);

std::int32_t result(long value) { return static_cast<std::int32_t>(value); }

// A text passed by value: the library gets a writable copy of at least
// length + 1 bytes, ending in a byte 0, and may write into it; the caller's
// text never changes.
std::vector<char> buffer_copy(const std::string& buf, std::int32_t length) {
  const std::size_t size =
      std::max(buf.size(), static_cast<std::size_t>(std::max<std::int32_t>(length, 0))) + 1;
  std::vector<char> copy(size, '\0');
  std::copy(buf.begin(), buf.end(), copy.begin());
  return copy;
}

}  // namespace

uo_232::uo_232() : library_("libapi232.so") {}

std::int32_t uo_232::u232_ioctl(std::int32_t port, std::int32_t baud, std::int32_t mode) {
  return result(library_.function<fn_port_two>("sio_ioctl")(port, baud, mode));
}

std::int32_t uo_232::u232_getch(std::int32_t port) {
  return result(library_.function<fn_port>("sio_getch")(port));
}

std::int32_t uo_232::u232_read(std::int32_t port, std::string buf, std::int32_t length) {
  auto copy = buffer_copy(buf, length);
  return result(library_.function<fn_port_buffer>("sio_read")(port, copy.data(), length));
}

std::int32_t uo_232::u232_putch(std::int32_t port, std::int32_t term) {
  return result(library_.function<fn_port_value>("sio_putch")(port, term));
}

std::int32_t uo_232::u232_write(std::int32_t port, std::string buf, std::int32_t length) {
  auto copy = buffer_copy(buf, length);
  return result(library_.function<fn_port_buffer>("sio_write")(port, copy.data(), length));
}

std::int32_t uo_232::u232_flush(std::int32_t port, std::int32_t func) {
  return result(library_.function<fn_port_value>("sio_flush")(port, func));
}

std::int32_t uo_232::u232_iqueue(std::int32_t port) {
  return result(library_.function<fn_port>("sio_iqueue")(port));
}

std::int32_t uo_232::u232_oqueue(std::int32_t port) {
  return result(library_.function<fn_port>("sio_oqueue")(port));
}

std::int32_t uo_232::u232_lstatus(std::int32_t port) {
  return result(library_.function<fn_port>("sio_lstatus")(port));
}

std::int32_t uo_232::u232_lctrl(std::int32_t port, std::int32_t mode) {
  return result(library_.function<fn_port_value>("sio_lctrl")(port, mode));
}

std::int32_t uo_232::u232_break(std::int32_t port, std::int32_t ltime) {
  return result(library_.function<fn_port_value>("sio_break")(port, ltime));
}

std::int32_t uo_232::u232_flowctrl(std::int32_t port, std::int32_t mode) {
  return result(library_.function<fn_port_value>("sio_flowctrl")(port, mode));
}

std::int32_t uo_232::u232_tx_hold(std::int32_t port) {
  return result(library_.function<fn_port>("sio_Tx_hold")(port));
}

std::int32_t uo_232::u232_close(std::int32_t port) {
  return result(library_.function<fn_port>("sio_close")(port));
}

std::int32_t uo_232::u232_open(std::int32_t port) {
  return result(library_.function<fn_port>("sio_open")(port));
}

std::int32_t uo_232::u232_getbaud(std::int32_t port) {
  return result(library_.function<fn_port>("sio_getbaud")(port));
}

std::int32_t uo_232::u232_getmode(std::int32_t port) {
  return result(library_.function<fn_port>("sio_getmode")(port));
}

std::int32_t uo_232::u232_getflow(std::int32_t port) {
  return result(library_.function<fn_port>("sio_getflow")(port));
}

std::int32_t uo_232::u232_dtr(std::int32_t port, std::int32_t mode) {
  return result(library_.function<fn_port_value>("sio_DTR")(port, mode));
}

std::int32_t uo_232::u232_rts(std::int32_t port, std::int32_t mode) {
  return result(library_.function<fn_port_value>("sio_RTS")(port, mode));
}

std::int32_t uo_232::u232_baud(std::int32_t port, std::int32_t speed) {
  return result(library_.function<fn_port_value>("sio_baud")(port, speed));
}

std::int32_t uo_232::u232_data_status(std::int32_t port) {
  return result(library_.function<fn_port>("sio_data_status")(port));
}

std::int32_t uo_232::u232_putb(std::int32_t port, std::string buf, std::int32_t length) {
  auto copy = buffer_copy(buf, length);
  return result(library_.function<fn_port_buffer>("sio_putb")(port, copy.data(), length));
}

std::int32_t uo_232::u232_putb_x(std::int32_t port, std::string buf, std::int32_t length,
                                 std::int32_t tick) {
  auto copy = buffer_copy(buf, length);
  return result(library_.function<long(long, char*, long, long)>("sio_putb_x")(port, copy.data(),
                                                                               length, tick));
}

std::int32_t uo_232::u232_txlowwater(std::int32_t port, std::int32_t size) {
  return result(library_.function<fn_port_value>("sio_TxLowWater")(port, size));
}

std::int32_t uo_232::u232_setwritetimeouts(std::int32_t port, std::int32_t timeouts) {
  return result(library_.function<fn_port_value>("sio_SetWriteTimeouts")(port, timeouts));
}

std::int32_t uo_232::u232_abortwrite(std::int32_t port) {
  return result(library_.function<fn_port>("sio_AbortWrite")(port));
}

std::int32_t uo_232::u232_setreadtimeouts(std::int32_t port, std::int32_t totaltimeouts,
                                          std::int32_t intervaltimeouts) {
  return result(
      library_.function<fn_port_two>("sio_SetReadTimeouts")(port, totaltimeouts, intervaltimeouts));
}

std::int32_t uo_232::u232_abortread(std::int32_t port) {
  return result(library_.function<fn_port>("sio_AbortRead")(port));
}

std::int32_t uo_232::u232_getreadtimeouts(std::int32_t port, std::int32_t& totaltimeouts,
                                          std::int32_t& interfaltimeouts) {
  // The library fills longs; the caller's variables are 32-bit.
  long total = totaltimeouts;
  long interval = interfaltimeouts;
  const long r =
      library_.function<long(long, long*, long*)>("sio_GetReadTimeouts")(port, &total, &interval);
  totaltimeouts = static_cast<std::int32_t>(total);
  interfaltimeouts = static_cast<std::int32_t>(interval);
  return result(r);
}

std::int32_t uo_232::u232_getwritetimeouts(std::int32_t port, std::int32_t& totaltimeouts) {
  long total = totaltimeouts;
  const long r = library_.function<long(long, long*)>("sio_GetWriteTimeouts")(port, &total);
  totaltimeouts = static_cast<std::int32_t>(total);
  return result(r);
}

}  // namespace reader_link
