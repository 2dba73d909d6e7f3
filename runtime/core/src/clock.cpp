#include "runtime/clock.h"

#include <cstdio>

namespace runtime {

namespace {

std::tm local_now() {
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  return t;
}

}  // namespace

std::string format_hms(const std::tm& t) {
  char out[48];
  std::snprintf(out, sizeof out, "%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
  return out;
}

std::string format_hms_dmy(const std::tm& t) {
  char out[80];
  std::snprintf(out, sizeof out, "%02d:%02d:%02d %02d/%02d/%04d", t.tm_hour, t.tm_min, t.tm_sec,
                t.tm_mday, t.tm_mon + 1, t.tm_year + 1900);
  return out;
}

std::string format_ymd_hms(const std::tm& t) {
  char out[80];
  std::snprintf(out, sizeof out, "%04d-%02d-%02d %02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1,
                t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
  return out;
}

std::string now_hms() { return format_hms(local_now()); }
std::string now_hms_dmy() { return format_hms_dmy(local_now()); }
std::string now_ymd_hms() { return format_ymd_hms(local_now()); }

}  // namespace runtime
