#include "link/uo_232.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "api232/api232.h"
#include "runtime/external_library.h"
#include "runtime/runtime_error.h"
#include "tests/link/recording_fixture.h"

namespace {

using reader_link::uo_232;

class Uo232 : public link_test::recording_library {};

TEST_F(Uo232, EveryWrapperCallsItsEntryWithItsArguments) {
  uo_232 port;
  // Targets for the timeout readers in the table. The log writes such a reference as "&", so their
  // values play no part in this test.
  std::int32_t total = 0;
  std::int32_t interval = 0;
  struct {
    // Wrapping each call in a function lets wrappers with different parameters share one table.
    // The lambdas hold port by reference and run only in the loop below.
    std::function<std::int32_t()> call;
    const char* line;
  } const cases[] = {
      {[&] { return port.u232_ioctl(7, 9600, SIO_BIT_8); }, "sio_ioctl(7,9600,3)"},
      {[&] { return port.u232_getch(7); }, "sio_getch(7)"},
      {[&] { return port.u232_read(7, std::string(200, ' '), 200); }, "sio_read(7,buf[200],200)"},
      {[&] { return port.u232_putch(7, 255); }, "sio_putch(7,255)"},
      {[&] { return port.u232_write(7, "abc", 3); }, "sio_write(7,buf[3],3)"},
      {[&] { return port.u232_flush(7, 2); }, "sio_flush(7,2)"},
      {[&] { return port.u232_iqueue(7); }, "sio_iqueue(7)"},
      {[&] { return port.u232_oqueue(7); }, "sio_oqueue(7)"},
      {[&] { return port.u232_lstatus(7); }, "sio_lstatus(7)"},
      {[&] { return port.u232_lctrl(7, 3); }, "sio_lctrl(7,3)"},
      {[&] { return port.u232_break(7, 250); }, "sio_break(7,250)"},
      {[&] { return port.u232_flowctrl(7, 0); }, "sio_flowctrl(7,0)"},
      {[&] { return port.u232_tx_hold(7); }, "sio_Tx_hold(7)"},
      {[&] { return port.u232_close(7); }, "sio_close(7)"},
      {[&] { return port.u232_open(7); }, "sio_open(7)"},
      {[&] { return port.u232_getbaud(7); }, "sio_getbaud(7)"},
      {[&] { return port.u232_getmode(7); }, "sio_getmode(7)"},
      {[&] { return port.u232_getflow(7); }, "sio_getflow(7)"},
      {[&] { return port.u232_dtr(7, 1); }, "sio_DTR(7,1)"},
      {[&] { return port.u232_rts(7, 0); }, "sio_RTS(7,0)"},
      {[&] { return port.u232_baud(7, 57600); }, "sio_baud(7,57600)"},
      {[&] { return port.u232_data_status(7); }, "sio_data_status(7)"},
      {[&] { return port.u232_putb(7, "0123", 4); }, "sio_putb(7,buf[4],4)"},
      {[&] { return port.u232_putb_x(7, "01", 2, 5); }, "sio_putb_x(7,buf[2],2,5)"},
      {[&] { return port.u232_txlowwater(7, 16); }, "sio_TxLowWater(7,16)"},
      {[&] { return port.u232_setwritetimeouts(7, 100); }, "sio_SetWriteTimeouts(7,100)"},
      {[&] { return port.u232_abortwrite(7); }, "sio_AbortWrite(7)"},
      {[&] { return port.u232_setreadtimeouts(7, 1, 0); }, "sio_SetReadTimeouts(7,1,0)"},
      {[&] { return port.u232_abortread(7); }, "sio_AbortRead(7)"},
      {[&] { return port.u232_getreadtimeouts(7, total, interval); }, "sio_GetReadTimeouts(7,&,&)"},
      {[&] { return port.u232_getwritetimeouts(7, total); }, "sio_GetWriteTimeouts(7,&)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // Clears the log before each call, so the comparison also fails if a wrapper makes a second
    // library call.
    recording_api232_reset();
    c.call();
    // Buffers appear in the log by length, not content: "abc" is written as buf[3]. A wrong size
    // would show here, wrong bytes would not.
    EXPECT_EQ(std::string(recording_api232_log()), c.line);
  }
}

TEST_F(Uo232, ResultsPassUnchanged) {
  uo_232 port;
  EXPECT_EQ(port.u232_getch(3), SIO_NODATA);
  recording_api232_set_result("sio_open", SIO_NODEVICE);
  EXPECT_EQ(port.u232_open(3), SIO_NODEVICE);
  recording_api232_set_result("sio_iqueue", -1);
  EXPECT_EQ(port.u232_iqueue(3), -1);
  // The result differs from the 9600 passed in, so a wrapper that returned its own argument would
  // fail.
  recording_api232_set_result("sio_baud", 115200);
  EXPECT_EQ(port.u232_baud(3, 9600), 115200);
}

TEST_F(Uo232, ReadLeavesTheCallersBufferUnchanged) {
  // The zero in the middle shows that the read goes by count and does not stop there as a C string
  // would.
  const unsigned char reply[] = {'X', 'Y', 'Z', 0, 'W'};
  recording_api232_queue_input(reply, sizeof reply);
  uo_232 port;
  const std::string buf(5, ' ');
  EXPECT_EQ(port.u232_read(5, buf, 5), 5);
  // The caller learns how many bytes were read but not which: the count is 5 while the buffer
  // keeps its five blanks. The bytes are gone from the queue all the same.
  EXPECT_EQ(buf, "     ");
  EXPECT_EQ(port.u232_iqueue(5), 0) << "the read took the bytes off the port";
}

TEST_F(Uo232, TimeoutReadersAnswerThroughTheirReferences) {
  uo_232 port;
  port.u232_setreadtimeouts(4, 100, 7);
  port.u232_setwritetimeouts(4, 250);
  recording_api232_set_result("sio_GetReadTimeouts", 0);
  recording_api232_set_result("sio_GetWriteTimeouts", -1);
  // A start value that neither timeout uses, so a reference left unwritten would show.
  std::int32_t total = -5;
  std::int32_t interval = -5;
  EXPECT_EQ(port.u232_getreadtimeouts(4, total, interval), 0);
  EXPECT_EQ(total, 100);
  EXPECT_EQ(interval, 7);
  std::int32_t write_total = -5;
  EXPECT_EQ(port.u232_getwritetimeouts(4, write_total), -1);
  // The reference is filled although the call returned -1: result and value travel separately, and
  // the wrapper does not hold the value back on a failure code.
  EXPECT_EQ(write_total, 250);
}

TEST(Uo232Binding, AMissingEntryIsARuntimeErrorNamingIt) {
  runtime::external_library::override_path("libapi232.so", PARTIAL_API232_PATH);
  uo_232 port;
  // The override is replaced before the first call, yet the calls below still meet the partial
  // library, because port took the path when it was constructed.
  runtime::external_library::override_path("libapi232.so", "");
  // Constructing port raised nothing although entries are absent. Each is looked up on its own, so
  // one that cannot be found leaves the others usable.
  EXPECT_EQ(port.u232_open(1), 0) << "the entries that exist still bind";
  try {
    port.u232_iqueue(1);
    FAIL() << "no error for an entry that is missing";
  } catch (const runtime::runtime_error& e) {
    EXPECT_STREQ(e.what(),
                 "Error calling external function sio_iqueue: entry sio_iqueue not found in "
                 "libapi232.so");
  }
  EXPECT_THROW(port.u232_iqueue(1), runtime::runtime_error) << "a failed binding is not cached";
  EXPECT_THROW(port.u232_setreadtimeouts(1, 1, 0), runtime::runtime_error);
}

TEST(Uo232Binding, AMissingLibraryIsARuntimeErrorNamingTheEntry) {
  runtime::external_library::override_path("libapi232.so", "/nonexistent/libapi232.so");
  // Construction succeeds even without a library file; the error comes with the first call and
  // names the entry that was wanted.
  uo_232 port;
  runtime::external_library::override_path("libapi232.so", "");
  try {
    port.u232_open(1);
    FAIL() << "no error for a library that is missing";
  } catch (const runtime::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Error calling external function sio_open: libapi232.so not found");
  }
}

}  // namespace
