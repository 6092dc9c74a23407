#pragma once

#include <cstdint>
#include <string>

namespace date {
class time_zone;
}

namespace brisko {

// Dates and times as the operator's customers see them, in the operator's
// time zone (an IANA name such as "Asia/Colombo"), read from the system's
// time-zone database. The process's own local zone is left alone, so the
// service can run inside the game.
class OperatorCalendar {
 public:
  // Throws std::invalid_argument for a zone the system does not know.
  explicit OperatorCalendar(const std::string& timeZone);

  // "YYYY-MM-DD" of the day `daysBack` days before the one holding `micros`.
  [[nodiscard]] std::string Day(std::int64_t micros, int daysBack = 0) const;
  // "HH:MM:SS" of `micros`.
  [[nodiscard]] std::string TimeOfDay(std::int64_t micros) const;
  // True for a real calendar day written "YYYY-MM-DD".
  [[nodiscard]] static bool IsDay(const std::string& text);

 private:
  const date::time_zone* mZone;
};

}  // namespace brisko
