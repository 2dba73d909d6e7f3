#include "link/trp_line.h"

#include "link/guo.h"
#include "link/line.h"
#include "link/trp_traffic.h"

namespace reader_link {
std::optional<std::string> trp_read_reply(std::int32_t port, int extra_polls) {
  trp_traffic& line = trp_line();
  std::string reply;
  std::int32_t count = 0;
  bool read_any = false;
  int polls_left = extra_polls + 1;
  for (;;) {
    // Any count but 0, an error included, ends a wait.
    std::int32_t waiting = 0;
    while (polls_left > 0 && waiting == 0) {
      --polls_left;
      waiting = guo->u232_iqueue(port);
    }
    if (waiting == 0) break;
    count = waiting;
    const std::string bytes = take_waiting(port);
    // Counted but not readable: nothing better will come of waiting.
    if (bytes.empty()) break;
    read_any = true;
    line.received(bytes);
    if (waiting < 0 || line.reply_received() || polls_left == 0) break;
    // Only scan text (or part of the reply) so far: the reply may follow.
    reply += line.take_reply_side(false).bytes;
  }
  if (count == 0) return std::nullopt;
  reply += line.take_reply_side(true).bytes;
  // Only scan text came: no reply.  (Bytes counted but none readable give
  // the empty reply text.)
  if (count > 0 && reply.empty() && read_any) return std::nullopt;
  // Whatever arrived after the bytes were taken is dropped, but for scans.
  line.received(take_up_to(port, count));
  line.take_reply_side(true);
  return hex_text(reply);
}

std::string trp_receive(std::int32_t port, std::int16_t count) {
  return receive(port, count, [](const std::string& bytes) { trp_line().received(bytes); });
}

std::string take_scan_text(bool brought_nothing) {
  return trp_line().take_scan_text(brought_nothing);
}

void collect_scan_text(bool on) { trp_line().collect_scan_text(on); }

void forget_scan_text() { trp_line().forget_scan_text(); }

void forget_trp_traffic() { trp_line().clear(); }

}  // namespace reader_link
