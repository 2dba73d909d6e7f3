// The four states of the page's automatic reading (idle, polling, wedge,
// polling minimised): how each is entered, where a tick's card number goes
// in it, and what the return from the tray and a change of page leave.
#include <ostream>

#include "page_fixture.h"

namespace {

using namespace std::chrono_literals;
using iso_test::iso_page;
using iso_test::typed_text;

struct snapshot {
  std::string cb_2;
  bool cb_22_enabled;
  bool ib_read;
  bool polling;
  bool shown;
  bool ib_hide;
  bool operator==(const snapshot&) const = default;
};

std::ostream& operator<<(std::ostream& out, const snapshot& s) {
  return out << "{cb_2 \"" << s.cb_2 << "\", cb_22 " << (s.cb_22_enabled ? "enabled" : "disabled")
             << ", ib_read " << s.ib_read << ", timer " << (s.polling ? "running" : "stopped")
             << ", window " << (s.shown ? "shown" : "hidden") << ", ib_hide " << s.ib_hide << "}";
}

const snapshot shows_idle{"Start", true, false, false, true, false};
const snapshot shows_polling{"Stop", false, true, true, true, false};
const snapshot shows_wedge{"Start", true, false, true, false, true};
const snapshot shows_polling_minimised{"Stop", false, true, true, false, false};
// Back from the tray after polling: the timer stops, the page still reads
// "Stop" until the user presses it or turns the page.
const snapshot shows_stop_while_stopped{"Stop", false, true, false, true, false};

enum class state { idle, polling, wedge, polling_minimised };
enum class action { return_from_tray, change_page, return_then_change_page };
enum class card_number_goes { nowhere, to_the_log, typed };

struct row {
  const char* name;
  state from;
  action then;
  snapshot after;
};

void PrintTo(const row& r, std::ostream* out) { *out << r.name; }

class page_states : public iso_page, public testing::WithParamInterface<row> {
 protected:
  snapshot now() const {
    return {page->cb_2.text(),           page->cb_22.isEnabled(), window->ib_read,
            window->iuo_time->running(), window->visible(),       window->ib_hide};
  }

  void enter(state s) {
    switch (s) {
      case state::idle: break;
      case state::polling: click(page->cb_2); break;
      case state::wedge: click(page->cb_7); break;
      case state::polling_minimised:
        click(page->cb_2);
        // As the window manager's minimise button does it (showMinimized
        // would show the window again afterwards).
        window->setWindowState(window->windowState() | Qt::WindowMinimized);
        break;
    }
  }

  // One tick with a card in the field, and where its number went.
  card_number_goes tick_with_a_card() {
    const std::string log_before = window->mle_1.text();
    keys.clear();
    line.answer_any({sim::hex("02 00 0C 00 01 00 00 11 22 33 44 55 66 77 88 85 03"), 10ms});
    tick();
    const bool logged = window->mle_1.text() != log_before &&
                        window->mle_1.text().find("1122334455667788") != std::string::npos;
    const bool typed = typed_text(keys).find("1122334455667788") != std::string::npos;
    EXPECT_FALSE(logged && typed);
    if (typed) return card_number_goes::typed;
    return logged ? card_number_goes::to_the_log : card_number_goes::nowhere;
  }
};

TEST_P(page_states, EnteredThenLeft) {
  const row& r = GetParam();
  open_port();
  enter(r.from);
  const struct {
    snapshot looks;
    card_number_goes goes;
    std::vector<std::int32_t> icons;
  } table[] = {
      {shows_idle, card_number_goes::nowhere, {}},
      {shows_polling, card_number_goes::to_the_log, {}},
      {shows_wedge, card_number_goes::typed, {runtime::nim_add}},
      {shows_polling_minimised, card_number_goes::to_the_log, {runtime::nim_add}},
  };
  const auto& expected = table[static_cast<int>(r.from)];
  EXPECT_EQ(now(), expected.looks);
  EXPECT_EQ(icon_messages(), expected.icons);
  if (expected.looks.polling) {
    EXPECT_EQ(window->iuo_time->il_lb, 2);
    EXPECT_EQ(tick_with_a_card(), expected.goes);
  }

  icons.clear();
  switch (r.then) {
    case action::return_from_tray: return_from_tray(); break;
    case action::change_page: change_page(); break;
    case action::return_then_change_page:
      return_from_tray();
      change_page();
      break;
  }
  EXPECT_EQ(now(), r.after);
  EXPECT_TRUE(page->cb_23.isEnabled()) << "Write is never disabled";
  if (r.then != action::change_page) {
    EXPECT_EQ(icon_messages(), (std::vector<std::int32_t>{runtime::nim_delete}));
    EXPECT_FALSE(window->isMinimized());
  }
  // Shown again with ib_hide false, a tick logs; from idle, no Start ever
  // set the poll kind, and a tick does nothing.
  EXPECT_EQ(tick_with_a_card(),
            r.from == state::idle ? card_number_goes::nowhere : card_number_goes::to_the_log);
  EXPECT_TRUE(messages.empty());
}

const row rows[] = {
    {"IdleTrayClick", state::idle, action::return_from_tray, shows_idle},
    {"IdlePageChange", state::idle, action::change_page, shows_idle},
    {"PollingTrayClick", state::polling, action::return_from_tray, shows_stop_while_stopped},
    {"PollingPageChange", state::polling, action::change_page, shows_idle},
    {"WedgeReturn", state::wedge, action::return_from_tray, shows_idle},
    {"WedgeReturnThenPageChange", state::wedge, action::return_then_change_page, shows_idle},
    {"MinimisedReturn", state::polling_minimised, action::return_from_tray,
     shows_stop_while_stopped},
    {"MinimisedReturnThenPageChange", state::polling_minimised, action::return_then_change_page,
     shows_idle},
};

std::string row_name(const testing::TestParamInfo<row>& row_info) { return row_info.param.name; }

INSTANTIATE_TEST_SUITE_P(tp_3, page_states, testing::ValuesIn(rows), row_name);

}  // namespace
