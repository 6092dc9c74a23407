#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "server/accounts/OperatorCalendar.h"
#include "server/config/ServiceSettings.h"
#include "server/storage/Database.h"
#include "server/storage/Records.h"

namespace brisko {

// Opening and running the weekly draw, for the admin commands and the
// console alike.

struct DrawOpening {
  std::string problem;  // empty when it opened
  bool busy = false;    // another draw is still open or being drawn
  DrawRecord draw;
};
// Opens the next draw; an empty label is "Week of" today.
DrawOpening OpenNextDraw(Database& database, const OperatorCalendar& calendar, const std::string& label);

struct DrawRun {
  enum class Status { Done, NoDraw, AlreadyRun } status = Status::NoDraw;
  DrawRecord draw;
  std::vector<int> winning;
  std::int64_t prizes = 0;
};
// Closes the undrawn draw, lets ends of play in flight settle, draws its
// winning numbers (CSPRNG) and works out the prizes. Of two runs at once,
// one finishes the draw; the other is AlreadyRun.
DrawRun RunUndrawnDraw(Database& database, const DrawSettings& rules);

}  // namespace brisko
