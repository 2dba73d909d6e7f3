/*
 * Checks the scripted serial line that the simulated readers are built on. Each test sets up a
 * reader with queued answers, a responder or a pacing rule, opens its device through slave_port as
 * a program would, and compares what arrives on each side. The reader works while the test runs,
 * so the tests use its wait functions or reads with a deadline before they look at its records.
 */
#include "tools/sim/scripted_reader.h"

#include <gtest/gtest.h>
#include <poll.h>

#include <numeric>

#include "tests/sim/slave_port.h"

namespace {

using namespace std::chrono_literals;
using sim_test::slave_port;

const sim::frame kAck = sim::hex("02 00 02 00 80 82 03");

TEST(scripted_reader, answers_a_scripted_command_and_records_garbage_before_it) {
  sim::scripted_reader reader(sim::family::hf);
  reader.answer(sim::hex("02 00 01 83 82 03"), {kAck});
  slave_port port(reader.device());
  ASSERT_TRUE(port.is_open());

  ASSERT_TRUE(port.write(sim::hex("55 AA 02 00 01 83 82 03")));
  EXPECT_EQ(sim::to_hex(port.read(kAck.size(), 2s)), "02000200808203");
  // received() holds the raw bytes with the garbage 55 AA, while frames() holds just the frame cut
  // from them.
  EXPECT_EQ(sim::to_hex(reader.received()), "55AA020001838203");
  ASSERT_EQ(reader.frames().size(), 1u);
  EXPECT_EQ(sim::to_hex(reader.frames()[0]), "020001838203");
  EXPECT_EQ(reader.pending_answers(), 0u);
}

TEST(scripted_reader, scripted_answers_go_before_the_responder_and_are_used_once) {
  sim::scripted_reader reader(sim::family::trp);
  // The responder gives 01 00 01 to any frame, so that reply shows that no scripted answer was
  // used.
  reader.on_frame(
      [](const sim::frame&) { return sim::scripted_reader::reply{sim::hex("01 00 01")}; });
  reader.answer(sim::hex("07 00 07"), {sim::hex("07 01 A1 A7")});
  reader.answer_any({sim::hex("00 00 00")});
  slave_port port(reader.device());

  // The first frame is no 07 command: the "any" entry takes it, the 07 entry waits.
  port.write(sim::hex("00 00 00"));
  EXPECT_EQ(sim::to_hex(port.read(3, 2s)), "000000");
  port.write(sim::hex("07 00 07"));
  EXPECT_EQ(sim::to_hex(port.read(4, 2s)), "0701A1A7");
  // The same command again: its scripted answer is spent, so the responder takes it.
  port.write(sim::hex("07 00 07"));
  EXPECT_EQ(sim::to_hex(port.read(3, 2s)), "010001");
}

TEST(scripted_reader, silence_when_nothing_answers) {
  sim::scripted_reader reader(sim::family::hf);
  slave_port port(reader.device());
  port.write(sim::hex("02 00 01 83 82 03"));
  // Silence proves something only once the command has arrived, so this wait comes first.
  ASSERT_TRUE(reader.wait_frames(1, 2s));
  EXPECT_TRUE(reader.wait_sent(2s));
  EXPECT_TRUE(reader.sent().empty());
  pollfd p{port.fd(), POLLIN, 0};
  // A timeout of 0 asks what is readable right now; 0 means nothing.
  EXPECT_EQ(::poll(&p, 1, 0), 0);
}

TEST(scripted_reader, every_byte_value_passes_unchanged_both_ways) {
  // CR, LF, XON, XOFF, DEL and the rest: no translation, no echo, no flow control.
  sim::frame all(256);
  // Fills in 0 to 255, each byte value once.
  std::iota(all.begin(), all.end(), 0);
  sim::scripted_reader reader(sim::family::trp);
  slave_port port(reader.device());

  ASSERT_TRUE(port.write(all));
  // The write returns before the reader has necessarily taken the bytes, so received() must wait
  // for them.
  ASSERT_TRUE(reader.wait_received(all.size(), 2s));
  EXPECT_EQ(reader.received(), all);

  reader.send(all);
  EXPECT_EQ(port.read(all.size(), 2s), all);
}

TEST(scripted_reader, pacing_at_9600_spreads_a_reply_over_several_reads) {
  sim::frame reply(200);
  std::iota(reply.begin(), reply.end(), 0);
  sim::scripted_reader reader(sim::family::hf);
  reader.set_line_speed(9600);  // about 1 ms a byte: the reply takes about 0.2 s
  slave_port port(reader.device());

  reader.send(reply);
  int reads = 0;
  EXPECT_EQ(port.read(reply.size(), 5s, &reads), reply);
  // How many bytes one read collects depends on scheduling, so the test asks for more than one
  // read, not an exact number.
  EXPECT_GT(reads, 1);
}

TEST(scripted_reader, bursts_arrive_whole) {
  sim::frame reply(64);
  std::iota(reply.begin(), reply.end(), 0);
  sim::scripted_reader reader(sim::family::hf);
  // 64 bytes in bursts of 8 make 8 bursts, 16 ms apart.
  reader.set_bursts(8, 16ms);
  slave_port port(reader.device());

  reader.send(reply);
  std::vector<std::size_t> sizes;
  EXPECT_EQ(port.read(reply.size(), 5s, nullptr, &sizes), reply);
  // However late the reads come, a burst is never split between two of them.
  for (std::size_t n : sizes) EXPECT_EQ(n % 8, 0u) << "read of " << n << " bytes";
  EXPECT_GT(sizes.size(), 1u);
}

TEST(scripted_reader, unsolicited_bytes_follow_a_pending_reply_in_order) {
  sim::scripted_reader reader(sim::family::hf);
  // The 50 ms delay keeps the reply pending while the test sends its own bytes.
  reader.answer_any({kAck, 50ms});
  slave_port port(reader.device());
  port.write(sim::hex("02 00 02 0F 01 0C 03"));
  // Without this wait the bytes below could go out before the command had arrived, and the order
  // would prove nothing.
  ASSERT_TRUE(reader.wait_frames(1, 2s));
  reader.send(sim::hex("02 11 22 33 44 55 03"));
  // 14 bytes are the 7 of the delayed reply followed by the 7 sent unasked.
  EXPECT_EQ(sim::to_hex(port.read(14, 2s)), "0200020080820302112233445503");
}

TEST(scripted_reader, keeps_answering_after_the_program_closes_and_reopens_the_port) {
  sim::scripted_reader reader(sim::family::trp);
  reader.on_frame([](const sim::frame& f) { return sim::scripted_reader::reply{f}; });
  {
    // The block closes this port before the second one opens, so for a moment no program has the
    // device open.
    slave_port first(reader.device());
    first.write(sim::hex("00 00 00"));
    EXPECT_EQ(sim::to_hex(first.read(3, 2s)), "000000");
  }
  slave_port second(reader.device());
  second.write(sim::hex("07 00 07"));
  EXPECT_EQ(sim::to_hex(second.read(3, 2s)), "070007");
}

TEST(scripted_reader, hang_up_looks_like_an_unplugged_adapter) {
  sim::scripted_reader reader(sim::family::hf);
  slave_port port(reader.device());
  reader.hang_up();
  pollfd p{port.fd(), POLLIN, 0};
  ASSERT_EQ(::poll(&p, 1, 2000), 1);
  EXPECT_TRUE(p.revents & (POLLHUP | POLLERR));
  std::uint8_t b;
  // After a hang-up a read may report end of file (0) or an error (-1); both are accepted.
  EXPECT_LE(::read(port.fd(), &b, 1), 0);
  // Nothing more is recorded and sending is harmless.
  reader.send(kAck);
  // The wait must still succeed, or a caller that sends after an unplug would hang until its
  // deadline.
  EXPECT_TRUE(reader.wait_sent(1s));
}

}  // namespace
