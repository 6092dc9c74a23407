/*
 * Converts microseconds since the Unix epoch to local time in one zone looked up at construction,
 * and formats the date or the time of day from that.
 */
#include "server/accounts/OperatorCalendar.h"

#include <chrono>
#include <exception>
#include <sstream>
#include <stdexcept>

#include <date/date.h>
#include <date/tz.h>

namespace brisko {
namespace {

date::local_time<std::chrono::seconds> Local(const date::time_zone* zone, std::int64_t micros) {
  const date::sys_seconds instant{std::chrono::seconds(micros / 1'000'000)};
  return zone->to_local(instant);
}

}  // namespace

OperatorCalendar::OperatorCalendar(const std::string& timeZone) {
  try {
    mZone = date::locate_zone(timeZone);
  } catch (const std::exception&) {
    throw std::invalid_argument("unknown time zone \"" + timeZone + "\"");
  }
}

std::string OperatorCalendar::Day(std::int64_t micros, int daysBack) const {
  // Cuts to the local day before counting back, so a day of 23 or 25 hours at a clock change still
  // counts as one.
  const auto day = date::floor<date::days>(Local(mZone, micros)) - date::days(daysBack);
  return date::format("%Y-%m-%d", day);
}

std::string OperatorCalendar::TimeOfDay(std::int64_t micros) const {
  return date::format("%H:%M:%S", Local(mZone, micros));
}

bool OperatorCalendar::IsDay(const std::string& text) {
  // The parser alone would take short fields such as "2024-1-5", so length and dashes are fixed
  // first.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  std::istringstream in(text);
  date::year_month_day day{};
  in >> date::parse("%Y-%m-%d", day);
  // The whole text must be used up and the date must exist: "2023-02-30" is refused.
  return !in.fail() && in.peek() == std::char_traits<char>::eof() && day.ok();
}

}  // namespace brisko
