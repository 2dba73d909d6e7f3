// The serial port object: one wrapper for each entry of the serial library,
// bound by name at its first call.  Each passes its arguments on and returns
// the library's result unchanged.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/external_library.h"

namespace reader_link {

class uo_232 {
 public:
  uo_232();

  std::int32_t u232_ioctl(std::int32_t port, std::int32_t baud, std::int32_t mode);
  std::int32_t u232_getch(std::int32_t port);
  // Text buffers pass by value: the library writes into a copy.
  std::int32_t u232_read(std::int32_t port, std::string buf, std::int32_t length);
  std::int32_t u232_putch(std::int32_t port, std::int32_t term);
  std::int32_t u232_write(std::int32_t port, std::string buf, std::int32_t length);
  std::int32_t u232_flush(std::int32_t port, std::int32_t func);
  std::int32_t u232_iqueue(std::int32_t port);
  std::int32_t u232_oqueue(std::int32_t port);
  std::int32_t u232_lstatus(std::int32_t port);
  std::int32_t u232_lctrl(std::int32_t port, std::int32_t mode);
  std::int32_t u232_break(std::int32_t port, std::int32_t ltime);
  std::int32_t u232_flowctrl(std::int32_t port, std::int32_t mode);
  std::int32_t u232_tx_hold(std::int32_t port);
  std::int32_t u232_close(std::int32_t port);
  std::int32_t u232_open(std::int32_t port);
  std::int32_t u232_getbaud(std::int32_t port);
  std::int32_t u232_getmode(std::int32_t port);
  std::int32_t u232_getflow(std::int32_t port);
  std::int32_t u232_dtr(std::int32_t port, std::int32_t mode);
  std::int32_t u232_rts(std::int32_t port, std::int32_t mode);
  std::int32_t u232_baud(std::int32_t port, std::int32_t speed);
  std::int32_t u232_data_status(std::int32_t port);
  std::int32_t u232_putb(std::int32_t port, std::string buf, std::int32_t length);
  std::int32_t u232_putb_x(std::int32_t port, std::string buf, std::int32_t length,
                           std::int32_t tick);
  std::int32_t u232_txlowwater(std::int32_t port, std::int32_t size);
  std::int32_t u232_setwritetimeouts(std::int32_t port, std::int32_t timeouts);
  std::int32_t u232_abortwrite(std::int32_t port);
  std::int32_t u232_setreadtimeouts(std::int32_t port, std::int32_t totaltimeouts,
                                    std::int32_t intervaltimeouts);
  std::int32_t u232_abortread(std::int32_t port);
  std::int32_t u232_getreadtimeouts(std::int32_t port, std::int32_t& totaltimeouts,
                                    std::int32_t& interfaltimeouts);
  std::int32_t u232_getwritetimeouts(std::int32_t port, std::int32_t& totaltimeouts);

 private:
  runtime::external_library library_;
};

}  // namespace reader_link
