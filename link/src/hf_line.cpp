#include "link/hf_line.h"

#include <chrono>

#include "link/guo.h"
#include "link/hf_traffic.h"
#include "link/line.h"

namespace reader_link {
namespace {

using clock = std::chrono::steady_clock;

}  // namespace

std::int32_t hf_wait_for_reply(std::int32_t port, double cap_seconds) {
  hf_traffic& line = hf_line();
  line.new_reader();
  const auto deadline = clock::now() + std::chrono::duration_cast<clock::duration>(
                                           std::chrono::duration<double>(cap_seconds));
  std::int32_t count = 0;
  std::size_t read = 0;
  for (;;) {
    pause_for_reply(port, std::chrono::duration<double>(deadline - clock::now()).count());
    count = guo->u232_iqueue(port);
    // A failed port is read as it is, by the caller.
    if (count < 0 && line.unread().empty()) return count;
    if (count > 0) {
      const std::string bytes = take_waiting(port);
      read = bytes.size();
      line.received(bytes);
      // Counted but not readable: nothing better will come of waiting.
      if (read == 0) break;
    }
    // A pause that ended on card frames alone has not yet seen the reply.
    if (line.reply_received() || clock::now() >= deadline) break;
  }
  std::string reply = line.take_reply_side(true).bytes;
  const auto waiting = static_cast<std::int32_t>(reply.size());
  line.hold_reply(std::move(reply));
  // Bytes counted but none readable: what waits is a reply the caller
  // cannot read.
  if (waiting == 0 && count > 0 && read == 0) return count;
  return waiting;
}

std::string hf_take_reply(std::int32_t port) {
  hf_traffic& line = hf_line();
  if (auto held = line.take_held_reply()) return *held;
  line.received(take_waiting(port));
  return line.take_reply_side(true).bytes;
}

std::string hf_read_reply_decimal(std::int32_t port, std::int16_t count) {
  if (count < 1) return "";
  const std::string digits = decimal_text(hf_take_reply(port));
  hf_traffic& line = hf_line();
  line.new_reader();
  line.received(take_up_to(port, count));
  line.drop_after_reply();
  return digits;
}

std::string gather_reply_frame(std::int32_t port, int passes) {
  hf_traffic& line = hf_line();
  line.new_reader();
  std::string frame;
  const auto done = [&](hf_traffic::frame_result r) {
    return r == hf_traffic::frame_result::whole ? hex_text(frame) : std::string();
  };
  // The last pass ends the gathering before it looks at the queue.
  for (int pass = 1; pass < passes; ++pass) {
    if (const auto r = line.take_reply_frame(frame); r != hf_traffic::frame_result::none) {
      return done(r);
    }
    if (guo->u232_iqueue(port) <= 0) continue;
    // Byte by byte, and no further than the frame: what follows it (the
    // next reply, a card frame) stays for the next reader.
    for (std::int32_t b = guo->u232_getch(port); b >= 0; b = guo->u232_getch(port)) {
      line.received(std::string(1, static_cast<char>(b)));
      if (const auto r = line.take_reply_frame(frame); r != hf_traffic::frame_result::none) {
        return done(r);
      }
    }
  }
  line.abandon_reply();
  return "";
}

std::string hf_receive(std::int32_t port, std::int16_t count) {
  return receive(port, count, [](const std::string& bytes) { hf_line().received(bytes); });
}

std::vector<std::string> take_card_frames(bool brought_nothing) {
  return hf_line().take_card_frames(brought_nothing);
}

void collect_card_frames(bool on) { hf_line().collect_card_frames(on); }

void forget_card_frames() { hf_line().forget_card_frames(); }

void forget_hf_traffic() { hf_line().clear(); }

}  // namespace reader_link
