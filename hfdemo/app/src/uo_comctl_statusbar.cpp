#include "hfdemo/app/uo_comctl_statusbar.h"

#include "runtime/text.h"

namespace hfdemo::app {

uo_comctl_statusbar::uo_comctl_statusbar(QWidget* window, const char* name)
    : runtime::status_bar(window, name) {}

std::int32_t uo_comctl_statusbar::sendmessagelong(std::uint16_t msg, std::uint32_t wparam,
                                                  std::vector<std::int32_t>& longs) {
  return send_message(msg, wparam, longs);
}

std::int32_t uo_comctl_statusbar::sendmessagestring(std::uint16_t msg, std::uint32_t wparam,
                                                    std::string& sztext) {
  return send_message(msg, wparam, sztext);
}

std::int32_t uo_comctl_statusbar::sendmessagerect(std::uint16_t msg, std::uint32_t wparam,
                                                  runtime::rect& lprect) {
  return send_message(msg, wparam, lprect);
}

bool uo_comctl_statusbar::of_setparts(const std::vector<std::int32_t>& alparts) {
  if (alparts.empty()) return false;
  std::vector<std::int32_t> parts = alparts;
  return sendmessagelong(sb_setparts, static_cast<std::uint32_t>(parts.size()), parts) != 0;
}

bool uo_comctl_statusbar::of_settext(std::int16_t aipart, const std::string& astext) {
  std::string text = astext;
  return sendmessagestring(sb_settext, static_cast<std::uint32_t>(aipart), text) != 0;
}

void uo_comctl_statusbar::of_gettext(std::int16_t aipart, std::string& astext) {
  astext = runtime::space(255);
  sendmessagestring(sb_gettext, static_cast<std::uint32_t>(aipart), astext);
}

std::int32_t uo_comctl_statusbar::of_getparts(std::vector<std::int32_t>& alparts) {
  std::vector<std::int32_t> parts;
  const std::int32_t answer = sendmessagelong(sb_getparts, 255, parts);
  if (answer > 0) alparts = parts;
  return answer;
}

bool uo_comctl_statusbar::of_setsimple(bool absimple) {
  return send_message(sb_simple, absimple ? 1 : 0, 0) > 0;
}

void uo_comctl_statusbar::of_setminheight(std::int32_t alminheight) {
  send_message(sb_setminheight, static_cast<std::uint32_t>(alminheight), 0);
}

std::int16_t uo_comctl_statusbar::of_gettextlength(std::int32_t alpart) {
  return runtime::wrap16(send_message(sb_gettextlength, static_cast<std::uint32_t>(alpart), 0));
}

bool uo_comctl_statusbar::of_getrect(std::int32_t alpart, std::int32_t& altop, std::int32_t& alleft,
                                     std::int32_t& alright, std::int32_t& albottom) {
  runtime::rect r;
  const std::int32_t answer = sendmessagerect(sb_getrect, static_cast<std::uint32_t>(alpart), r);
  altop = r.top;
  alleft = r.left;
  alright = r.right;
  albottom = r.bottom;
  return answer != 0;
}

bool uo_comctl_statusbar::of_getborders(std::int32_t& alhorizontalwidth,
                                        std::int32_t& alverticalwidth,
                                        std::int16_t /*alseperatorwidth*/) {
  std::vector<std::int32_t> borders(3, 0);
  const std::int32_t answer = sendmessagelong(sb_getborders, 0, borders);
  alhorizontalwidth = borders[0];
  alverticalwidth = borders[1];
  return answer != 0;
}

}  // namespace hfdemo::app
