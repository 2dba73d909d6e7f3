#include "common/tray_functions.h"

#include "runtime/message_box.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace common {
namespace {

constexpr std::int32_t nif_messageornif_iconornif_tip = 7;

}  // namespace

runtime::notifyicondata setnotifyicondata(long hwnd, std::int16_t id, std::int32_t flags,
                                          std::int32_t callbackmessage, std::int32_t l_icon,
                                          const std::string& tip) {
  runtime::notifyicondata record;
  record.cbsize = sizeof(runtime::notifyicondata);
  record.hwnd = static_cast<std::int32_t>(hwnd);
  record.uid = id;
  record.uflags = flags;
  record.ucallbackmessage = callbackmessage;
  record.hicon = l_icon;
  const std::size_t length = std::min(tip.size(), sizeof record.sztip - 1);
  std::memcpy(record.sztip, tip.data(), length);
  record.sztip[length] = '\0';
  return record;
}

tray_functions::tray_functions(long hwnd, std::string icon_file, std::string tip)
    : hwnd_(hwnd), icon_file_(std::move(icon_file)), tip_(std::move(tip)) {}

bool tray_functions::addtotray() {
  if (hicon_ == 0)
    hicon_ =
        runtime::LoadImageA(0, icon_file_, runtime::image_icon, 0, 0, runtime::lr_loadfromfile);
  if (hicon_ == 0) {
    runtime::messagebox("Error", "Can't load icon!");
    return false;
  }
  runtime::Shell_NotifyIconA(runtime::nim_add,
                             setnotifyicondata(hwnd_, 0, nif_messageornif_iconornif_tip,
                                               runtime::wm_mousemove, hicon_, tip_));
  return true;
}

void tray_functions::removefromtray() {
  runtime::Shell_NotifyIconA(
      runtime::nim_delete,
      setnotifyicondata(hwnd_, 0, nif_messageornif_iconornif_tip, 0, hicon_, ""));
  if (hicon_ != 0) runtime::DestroyIcon(hicon_);
  hicon_ = 0;
}

hide_outcome tray_functions::hide_to_tray() {
  // Minimising the window below raises resize, and the message box runs an
  // event loop of its own: neither may start a second attempt.
  if (left_on_taskbar_ || hiding_) return hide_outcome::left_on_taskbar;
  hiding_ = true;
  const bool in_tray = runtime::tray_available() && addtotray();
  if (in_tray) {
    runtime::ShowWindow(hwnd_, runtime::sw_hide);
  } else {
    left_on_taskbar_ = true;
    runtime::ShowWindow(hwnd_, runtime::sw_showminimized);
  }
  hiding_ = false;
  return in_tray ? hide_outcome::hidden_in_tray : hide_outcome::left_on_taskbar;
}

bool tray_functions::restored_from_taskbar() { return std::exchange(left_on_taskbar_, false); }

bool tray_functions::is_return_from_tray(bool visible, int xpos, int ypos) {
  if (ypos != 0 && visible) return false;
  // C++'s remainder keeps the dividend's sign, as the runtime's does.
  const int m = xpos % 256;
  return m == 91 || m == 50;
}

}  // namespace common
