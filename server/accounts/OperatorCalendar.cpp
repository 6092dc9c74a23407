#include "server/accounts/OperatorCalendar.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <stdexcept>

namespace brisko {

OperatorCalendar::OperatorCalendar(const std::string& timeZone) {
  const bool safeName = !timeZone.empty() && timeZone.find("..") == std::string::npos && timeZone.front() != '/';
  if (!safeName || !std::filesystem::is_regular_file("/usr/share/zoneinfo/" + timeZone)) {
    throw std::invalid_argument("unknown time zone \"" + timeZone + "\"");
  }
  setenv("TZ", timeZone.c_str(), 1);
  tzset();
}

std::string OperatorCalendar::Day(std::int64_t micros, int daysBack) const {
  std::time_t seconds = static_cast<std::time_t>(micros / 1'000'000);
  std::tm local{};
  localtime_r(&seconds, &local);
  // Noon keeps a daylight-saving change from skipping or repeating a day.
  local.tm_mday -= daysBack;
  local.tm_hour = 12;
  local.tm_min = local.tm_sec = 0;
  local.tm_isdst = -1;
  std::time_t shifted = std::mktime(&local);
  localtime_r(&shifted, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

std::string OperatorCalendar::TimeOfDay(std::int64_t micros) const {
  std::time_t seconds = static_cast<std::time_t>(micros / 1'000'000);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[16];
  std::strftime(text, sizeof text, "%H:%M:%S", &local);
  return text;
}

bool OperatorCalendar::IsDay(const std::string& text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  std::tm day{};
  char* end = strptime(text.c_str(), "%Y-%m-%d", &day);
  if (end == nullptr || *end != '\0') return false;
  std::tm check = day;
  check.tm_hour = 12;
  check.tm_isdst = -1;
  std::mktime(&check);
  return check.tm_mday == day.tm_mday && check.tm_mon == day.tm_mon;
}

}  // namespace brisko
