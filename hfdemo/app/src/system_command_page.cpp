#include "hfdemo/app/system_command_page.h"

#include "common/separators.h"

namespace hfdemo::app {

system_command_page::system_command_page()
    : cb_9(this, "cb_9", "Exit", {1079, 804, 425, 92}),
      ddlb_3(this, "ddlb_3", {713, 544, 549, 324}),
      st_5(this, "st_5", "Separator(s):", {238, 552, 430, 52}),
      cbx_1(this, "cbx_1", "Beep", {713, 700, 366, 64}, true),
      cb_1(this, "cb_1", "Open", {366, 804, 425, 92}),
      ddlb_2(this, "ddlb_2", {713, 340, 549, 408}),
      ddlb_1(this, "ddlb_1", {713, 148, 553, 396}),
      st_2(this, "st_2", "BaudRate：", {265, 348, 329, 52}),
      st_1(this, "st_1", "Port：", {265, 156, 320, 52}),
      gb_1(this, "gb_1", "Communication Setting", {18, -4, 1682, 960}) {
  setObjectName(QStringLiteral("tp_1"));
  for (const char* item : common::separator_items) ddlb_3.add_item(item);
  for (const char* item : {"9600", "19200", "38400", "57600", "115200"}) ddlb_2.add_item(item);
  st_1.names(ddlb_1);
  st_2.names(ddlb_2);
  st_5.names(ddlb_3);
}

}  // namespace hfdemo::app
