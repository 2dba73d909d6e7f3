// The main window's first tab page, "System Command": the port, speed and
// separator lists, the Beep box, Open/Close and Exit.  The page holds the
// controls; the window runs their events, since they work on its state.
#pragma once

#include <QWidget>

#include "runtime/buttons.h"
#include "runtime/dropdown.h"
#include "runtime/group_box.h"
#include "runtime/static_text.h"

namespace hfdemo::app {

class system_command_page : public QWidget {
 public:
  system_command_page();

  // In creation order.
  runtime::button cb_9;
  runtime::dropdown ddlb_3;  // Separator(s)
  runtime::label st_5;
  runtime::check_box cbx_1;  // Beep
  runtime::button cb_1;      // Open / Close
  runtime::dropdown ddlb_2;  // speed
  runtime::dropdown ddlb_1;  // Port
  runtime::label st_2;
  runtime::label st_1;
  runtime::group_box gb_1;
};

}  // namespace hfdemo::app
