// Read Data and Write Data in the Read/Write mode: the frames on the line,
// the beep pair, what the log gets with the options as ticked, and the
// messages.
#include <QTest>
#include "link/guo.h"
#include "tests/support/trpdemo_window.h"

namespace {

using namespace std::chrono_literals;
using test_support::message;
using test_support::trpdemo_window;
using Pages = trpdemo_window;

// The bytes 01 and then 00 under command 06, each with its XOR check byte: 06 ^ 01 ^ 01 is 06 and
// 06 ^ 01 ^ 00 is 07.
const std::vector<std::string> kBeepPair{"06010106", "06010007"};

std::vector<std::string> then(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(Pages, ReadDataSendsThePageAndLogsItsEightBytes) {
  struct {
    int page;
    const char* frame;
    const char* logged;
  } const cases[] = {
      {1, "04010104", "01A1A2A3A4A5A6A7\thh:mm:ss dd/mm/yyyy\r\n"},
      {5, "04010500", "05A1A2A3A4A5A6A7\thh:mm:ss dd/mm/yyyy\r\n"},
      {17, "04011114", "11A1A2A3A4A5A6A7\thh:mm:ss dd/mm/yyyy\r\n"},
  };
  trpdemo::w_main& w = open_port();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    line.clear_received();
    w.mle_1.set_text("");
    choose(w.ddlb_4, c.page);
    EXPECT_TRUE(line.received().empty()) << "choosing a page in Read/Write sends nothing";
    click(w.cb_5);
    EXPECT_EQ(frames_sent(), then({c.frame}, kBeepPair));
    EXPECT_EQ(log(), c.logged);
  }
  EXPECT_EQ(reader.beep_commands(), 6);
  EXPECT_TRUE(messages.empty());
}

TEST_F(Pages, ReadDataFollowsBeepTimeStampEnterAndTheSeparator) {
  struct {
    const char* name;
    bool beep, time_stamp, enter;
    int separator;
    bool beeps;
    const char* logged;
  } const cases[] = {
      {"everything ticked, Tab", true, true, true, 6, true,
       "01A1A2A3A4A5A6A7\thh:mm:ss dd/mm/yyyy\r\n"},
      {"Beep unticked", false, true, true, 6, false, "01A1A2A3A4A5A6A7\thh:mm:ss dd/mm/yyyy\r\n"},
      {"TimeStamp unticked", true, false, true, 6, true, "01A1A2A3A4A5A6A7\r\n"},
      {"Enter unticked", true, true, false, 6, true, "01A1A2A3A4A5A6A7\thh:mm:ss dd/mm/yyyy"},
      {"nothing ticked", false, false, false, 6, false, "01A1A2A3A4A5A6A7"},
      {"separator Comma", true, true, true, 1, true, "01A1A2A3A4A5A6A7,hh:mm:ss dd/mm/yyyy\r\n"},
      {"separator Enter", true, true, true, 7, true, "01A1A2A3A4A5A6A7\rhh:mm:ss dd/mm/yyyy\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    trpdemo::w_main& w = open_port();
    choose(w.ddlb_2, c.separator);
    if (!c.beep) click(w.cbx_3);
    if (!c.time_stamp) click(w.cbx_1);
    if (!c.enter) click(w.cbx_2);
    click(w.cb_5);
    EXPECT_EQ(frames_sent(),
              c.beeps ? then({"04010104"}, kBeepPair) : std::vector<std::string>{"04010104"});
    EXPECT_EQ(log(), c.logged);
    EXPECT_TRUE(messages.empty());
    reader_link::guo->u232_close(port);
  }
}

TEST_F(Pages, ALeadingLinkTestAnswerIsDroppedFromTheReply) {
  trpdemo::w_main& w = open_port();
  const sim::frame page = sim::trp_frame(0x04, sim::hex("01 0011223344556677"));
  sim::frame reply = sim::hex("000000");
  reply.insert(reply.end(), page.begin(), page.end());
  line.answer(sim::hex("04010104"), {reply, 0ms});
  click(w.cb_5);
  EXPECT_EQ(log(), "0011223344556677\thh:mm:ss dd/mm/yyyy\r\n");
}

TEST_F(Pages, WithoutAReplyReadAndWriteFail) {
  trpdemo::w_main& w = open_port();
  line.on_frame(nullptr);
  click(w.cb_5);
  EXPECT_EQ(messages, (std::vector<message>{{"Error", "Read Data Fail!"}}));
  EXPECT_EQ(frames_sent(), (std::vector<std::string>{"04010104"})) << "no beep pair";
  EXPECT_EQ(w.mle_1.text(), "") << "nothing logged";

  messages.clear();
  QTest::keyClicks(&w.sle_2, "0011223344556677");
  click(w.cb_4);
  EXPECT_EQ(messages, (std::vector<message>{{"Error", "Write Data Fail!"}}));
}

// Read Data and Write Data stay enabled while the port is closed.  The
// serial library then reports an error for the queue, and the reply read
// back is empty: nothing was read and nothing was written.
TEST_F(Pages, WithThePortClosedReadAndWriteFail) {
  // The window is opened without a click on Open port, so the port stays closed.
  trpdemo::w_main& w = open_window();
  ASSERT_FALSE(w.ib_open);
  click(w.cb_5);
  EXPECT_EQ(messages, (std::vector<message>{{"Error", "Read Data Fail!"}}));
  EXPECT_EQ(w.mle_1.text(), "") << "nothing logged";

  messages.clear();
  QTest::keyClicks(&w.sle_2, "0011223344556677");
  click(w.cb_4);
  EXPECT_EQ(messages, (std::vector<message>{{"Error", "Write Data Fail!"}}));
  EXPECT_TRUE(line.received().empty());
}

TEST_F(Pages, WriteDataSendsTheTextAsTyped) {
  // The length byte 09 counts the page byte and eight data bytes, whatever was typed. ABC builds
  // the text 030901ABCA0; the link sends it by pairs, so the lone last 0 becomes the byte 00 and
  // the line carries 030901ABCA00, too short for the announced length.
  struct {
    const char* name;
    const char* typed;
    const char* on_the_line;
    message shown;
    bool page_written;
  } const cases[] = {
      {"eight bytes",
       "0011223344556677",
       "03090100112233445566770B",
       {"Information", "Write Data Success!"},
       true},
      // The reader waits for the rest of a short frame: no reply.
      {"nothing typed", "", "0309010B", {"Error", "Write Data Fail!"}, false},
      {"an odd number of digits", "ABC", "030901ABCA00", {"Error", "Write Data Fail!"}, false},
  };
  trpdemo::w_main& w = open_port();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Zeroes the page, so that data from the first case cannot pass for a write in a later one.
    reader.set_page_data(1, {});
    line.clear_received();
    messages.clear();
    w.sle_2.clear();
    QTest::keyClicks(&w.sle_2, c.typed);
    click(w.cb_4);
    // Compares the raw bytes instead of whole frames, because two of the cases never complete one.
    EXPECT_EQ(received(), c.on_the_line);
    EXPECT_EQ(messages, (std::vector<message>{c.shown}));
    const sim::trp_reader::page expected =
        c.page_written ? sim::trp_reader::page{0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77}
                       : sim::trp_reader::page{};
    // A refused or unfinished write has to leave the page at the zeros set above.
    EXPECT_EQ(reader.page_data(1), expected);
  }
}

TEST_F(Pages, WriteDataGoesToTheChosenPage) {
  trpdemo::w_main& w = open_port();
  choose(w.ddlb_4, 17);
  QTest::keyClicks(&w.sle_2, "8899AABBCCDDEEFF");
  click(w.cb_4);
  EXPECT_EQ(frames_sent(), (std::vector<std::string>{"0309118899AABBCCDDEEFF1B"}));
  EXPECT_EQ(reader.page_data(17),
            (sim::trp_reader::page{0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF}));
}

TEST_F(Pages, WriteDataWhileScanningDoesNothing) {
  trpdemo::w_main& w = open_port(0xA1);
  QTest::keyClicks(&w.sle_2, "0011223344556677");
  // The button has to be enabled here; otherwise the silence below would prove nothing about its
  // handler.
  ASSERT_TRUE(w.cb_4.enabled());
  click(w.cb_4);
  EXPECT_TRUE(line.received().empty());
  EXPECT_TRUE(messages.empty());
}

}  // namespace
