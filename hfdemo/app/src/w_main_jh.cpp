// The window's create event: its controls, pages and event wiring.
#include "hfdemo/app/w_main_jh.h"

#include "hfdemo/app/empty_card_page.h"
#include "hfdemo/app/uo_time.h"

namespace hfdemo::app {
namespace {

std::unique_ptr<card_page> make_page(const card_page_factory& factory,
                                     card_page_services& services) {
  if (factory) {
    if (auto page = factory(services)) return page;
  }
  return std::make_unique<empty_card_page>();
}

void add_page(runtime::tab_control& tab, QWidget& page, const char* name,
              const std::string& tab_text) {
  if (page.objectName().isEmpty()) page.setObjectName(QString::fromLatin1(name));
  tab.add_page(page, tab_text);
}

}  // namespace

w_main_jh::w_main_jh(window_parts parts)
    : runtime::window(title, 3077, 2036),
      cb_5(this, "cb_5", "Save", {658, 1760, 366, 96}),
      cb_4(this, "cb_4", "Clear", {183, 1760, 366, 96}),
      uo_1(this, "uo_1"),
      tab_1(this, "tab_1", {1280, 0, 1755, 1920}),
      mle_1(this, "mle_1", {0, 0, 1243, 1696}),
      gb_8(this, "gb_8", "", {133, 36, 658, 132}),
      parts_(std::move(parts)) {
  setObjectName(QStringLiteral("w_main_jh"));
  add_page(tab_1, tp_1, "tp_1", "System Command");
  tp_2 = make_page(parts_.tp_2, services_);
  add_page(tab_1, *tp_2->widget(), "tp_2", "S 5 0 / S 7 0");
  tp_3 = make_page(parts_.tp_3, services_);
  add_page(tab_1, *tp_3->widget(), "tp_3", "I S O 1 5 6 9 3");
  tab_1.select_tab(1);
  connect_events();
}

w_main_jh::~w_main_jh() = default;

void w_main_jh::connect_events() {
  cb_5.on_clicked([this] { cb_5_clicked(); });
  cb_4.on_clicked([this] { cb_4_clicked(); });
  tab_1.on_selectionchanging(
      [this](int oldindex, int newindex) { return tab_1_selectionchanging(oldindex, newindex); });
  tp_1.cb_9.on_clicked([this] { cb_9_clicked(); });
  tp_1.cb_1.on_clicked([this] { cb_1_clicked(); });
  tp_1.ddlb_1.on_selectionchanged([this](int index) { ddlb_1_selectionchanged(index); });
  tp_1.ddlb_3.on_selectionchanged([this](int index) { ddlb_3_selectionchanged(index); });
  tp_1.cbx_1.on_clicked([this] { cbx_1_clicked(); });
}

}  // namespace hfdemo::app
