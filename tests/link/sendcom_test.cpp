#include "link/sendcom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/guo.h"
#include "link/hf_line.h"
#include "runtime/runtime_error.h"
#include "tests/link/recording_fixture.h"

namespace {

using link_test::recorded_calls;
using reader_link::guo;

std::vector<std::string> putch_lines(int port, const std::vector<int>& bytes) {
  std::vector<std::string> lines;
  for (const int b : bytes) {
    lines.push_back("sio_putch(" + std::to_string(port) + "," + std::to_string(b) + ")");
  }
  return lines;
}

// The reader answers 10 ms after the frame's end byte, while the pause runs.
void reply_after_frame(const std::vector<unsigned char>& bytes) {
  recording_api232_reply_on_putch(3, 10, bytes.data(), static_cast<long>(bytes.size()));
}

class SendCom : public link_test::recording_library {
 protected:
  void SetUp() override {
    recording_library::SetUp();
    guo.create();
    reader_link::forget_hf_traffic();
  }
  void TearDown() override {
    guo.destroy();
    recording_library::TearDown();
  }
};

struct frame_case {
  const char* name;
  const char* command;
  // The bytes expected on the line: 2, the command's pairs, their XOR, then 3. "0G1z" is sent as
  // 00 and 10, with check byte 10.
  std::vector<int> frame;
};

const frame_case frame_cases[] = {
    {"inventory poll", "000410060000", {2, 0x00, 0x04, 0x10, 0x06, 0x00, 0x00, 0x12, 3}},
    {"check byte of zero", "0003252600", {2, 0x00, 0x03, 0x25, 0x26, 0x00, 0x00, 3}},
    {"upper case", "000A20", {2, 0x00, 0x0A, 0x20, 0x2A, 3}},
    {"lower case", "000a20", {2, 0x00, 0x0A, 0x20, 0x2A, 3}},
    {"odd length drops the last digit", "0001067", {2, 0x00, 0x01, 0x06, 0x07, 3}},
    {"empty command", "", {2, 0x00, 3}},
    {"non-hex characters count as zero", "0G1z", {2, 0x00, 0x10, 0x10, 3}},
};

TEST_F(SendCom, FramesGoOutByteByByteWithTheirCheckByte) {
  for (const auto& c : frame_cases) {
    SCOPED_TRACE(c.name);
    recording_api232_reset();
    reader_link::gf_sendcom2(6, c.command);
    EXPECT_EQ(recorded_calls(), putch_lines(6, c.frame)) << "gf_sendcom2 sends and reads nothing";

    recording_api232_reset();
    reply_after_frame({0x02, 0x00, 0x02, 0x00, 0x80, 0x82, 0x03});
    EXPECT_EQ(reader_link::gf_sendcom(6, c.command), "02000200808203");
    const auto calls = recorded_calls();
    // Stops the test here if the log is shorter than the frame; the range below would otherwise
    // run past its end.
    ASSERT_GE(calls.size(), c.frame.size());
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + c.frame.size()),
              putch_lines(6, c.frame))
        << "nothing is read or discarded before the frame";
  }
}

TEST_F(SendCom, AfterTheFrameOnlyCountsAndSingleByteReads) {
  reply_after_frame({0x02, 0x00, 0x02, 0x00, 0x80, 0x82, 0x03});
  EXPECT_EQ(reader_link::gf_sendcom(9, "000410060000"), "02000200808203");
  const auto calls = recorded_calls();
  std::size_t getch = 0;
  // The frame takes the first nine log entries: the start byte, six pairs, the check byte and the
  // end byte.
  for (std::size_t i = 9; i < calls.size(); ++i) {
    SCOPED_TRACE(calls[i]);
    if (calls[i] == "sio_getch(9)") {
      ++getch;
    } else {
      EXPECT_EQ(calls[i], "sio_iqueue(9)");
      EXPECT_EQ(getch, 0u) << "no count after the read loop began";
    }
  }
  EXPECT_EQ(getch, 8u) << "seven bytes and the empty answer that ends the loop";
}

TEST_F(SendCom, ReadsEveryWaitingByteWhateverTheCount) {
  reply_after_frame({0x02, 0x00, 0x02, 0x00, 0x80, 0x82, 0x03, 0x41, 0xFF});
  EXPECT_EQ(reader_link::gf_sendcom(1, "00020080"),
            "02000200808203"
            "41FF");
}

TEST_F(SendCom, BytesComeBackAsTwoUpperCaseDigits) {
  reply_after_frame({0x00, 0x0F, 0xAB, 0xFF});
  EXPECT_EQ(reader_link::gf_sendcom(1, ""), "000FABFF");
}

TEST_F(SendCom, NothingWaitingIsMinusOne) {
  EXPECT_EQ(reader_link::gf_sendcom(2, "000410060000"), "-1");
  EXPECT_TRUE(recorded_calls("sio_getch").empty());
}

// "-1" stands only for a count of zero. Any other count, even a negative one, leads into the read
// loop, whose first sio_getch finds nothing and ends it with an empty text.
TEST_F(SendCom, ACountWithNoReadableByteIsEmpty) {
  struct {
    const char* name;
    long count;
  } const cases[] = {
      {"bytes reported but none readable", 3},
      {"a closed port's negative count", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    recording_api232_reset();
    recording_api232_set_result("sio_iqueue", c.count);
    EXPECT_EQ(reader_link::gf_sendcom(2, "000410060000"), "");
    EXPECT_EQ(recorded_calls("sio_getch").size(), 1u);
  }
}

// The caller supplies start, check and end bytes here; the lone F at the end is dropped.
TEST_F(SendCom, SendCom3SendsThePairsAlone) {
  reader_link::gf_sendcom3(4, "02000200808203F");
  EXPECT_EQ(recorded_calls(), putch_lines(4, {0x02, 0x00, 0x02, 0x00, 0x80, 0x82, 0x03}));
}

TEST(SendComWithoutObject, IsTheRuntimesNullObjectError) {
  // This test has no fixture to create guo, and an object left over from elsewhere would make the
  // calls below go through it.
  ASSERT_FALSE(guo);
  EXPECT_THROW(reader_link::gf_sendcom(1, "00"), runtime::runtime_error);
  EXPECT_THROW(reader_link::gf_sendcom2(1, "00"), runtime::runtime_error);
  EXPECT_THROW(reader_link::gf_sendcom3(1, "00"), runtime::runtime_error);
}

}  // namespace
