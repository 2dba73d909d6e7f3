// The main window's status bar object: the runtime's status bar, driven
// only through the status-bar messages that its functions send.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/status_bar.h"

namespace hfdemo::app {

class uo_comctl_statusbar : public runtime::status_bar {
 public:
  static constexpr std::int32_t wm_user = 1024;
  static constexpr std::int32_t sbt_noborders = 256;
  static constexpr std::int32_t sbt_popout = 512;
  static constexpr std::int32_t sbt_rtlreading = 1024;
  static constexpr std::int32_t sbt_ownerdraw = 4096;

  uo_comctl_statusbar(QWidget* window, const char* name);

  // Right edges in pixels, -1 for the last part to run to the end.  An
  // empty array sends nothing and gives false.
  bool of_setparts(const std::vector<std::int32_t>& alparts);
  bool of_settext(std::int16_t aipart, const std::string& astext);
  void of_gettext(std::int16_t aipart, std::string& astext);
  // The part count; alparts gets the edges when there are any.
  std::int32_t of_getparts(std::vector<std::int32_t>& alparts);
  bool of_setsimple(bool absimple);
  void of_setminheight(std::int32_t alminheight);
  std::int16_t of_gettextlength(std::int32_t alpart);
  bool of_getrect(std::int32_t alpart, std::int32_t& altop, std::int32_t& alleft,
                  std::int32_t& alright, std::int32_t& albottom);
  bool of_getborders(std::int32_t& alhorizontalwidth, std::int32_t& alverticalwidth,
                     std::int16_t alseperatorwidth);

 private:
  std::int32_t sendmessagelong(std::uint16_t msg, std::uint32_t wparam,
                               std::vector<std::int32_t>& longs);
  std::int32_t sendmessagestring(std::uint16_t msg, std::uint32_t wparam, std::string& sztext);
  std::int32_t sendmessagerect(std::uint16_t msg, std::uint32_t wparam, runtime::rect& lprect);
};

}  // namespace hfdemo::app
