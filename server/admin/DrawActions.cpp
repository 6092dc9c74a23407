/*
 * Opens a draw and later runs it, with at most one undrawn draw in hand at a time. Opening refuses
 * while an undrawn one exists. Running closes the draw, waits, picks the numbers and has DrawStore
 * work out the prizes, in that order, so the numbers are picked only when play can no longer
 * change the entries.
 */
#include "server/admin/DrawActions.h"

#include <chrono>
#include <thread>

#include "server/admin/ShownText.h"
#include "server/auth/SecureRandom.h"
#include "server/draw/DrawNumbers.h"
#include "server/storage/Clock.h"
#include "server/storage/DrawStore.h"

namespace brisko {
namespace {

// Ends of play and revives that saw the draw open commit within a group
// commit; after this no change to its numbers is on the way.
constexpr auto kSettle = std::chrono::seconds(1);
constexpr std::size_t kMaxLabel = 40;

std::optional<DrawRecord> Undrawn(Database& database) {
  std::optional<DrawRecord> draw;
  // RunAndWait fills `draw` before it returns; it stays empty when no draw is waiting.
  database.Writes().RunAndWait([&](Connection& c) { draw = DrawStore::UndrawnDraw(c); });
  return draw;
}

}  // namespace

DrawOpening OpenNextDraw(Database& database, const OperatorCalendar& calendar, const std::string& given) {
  DrawOpening opening;
  const std::string label = given.empty() ? "Week of " + calendar.Day(NowMicros()) : given;
  // The label is a field of the draw's "|" replies, shown on the draw panel.
  if (const auto problem = ShownTextProblem(label, kMaxLabel)) {
    opening.problem = "the label " + *problem;
    return opening;
  }
  if (label.find('|') != std::string::npos) {
    opening.problem = "the label must not hold \"|\"";
    return opening;
  }
  if (const auto undrawn = Undrawn(database)) {
    opening.busy = true;
    opening.problem = "draw \"" + undrawn->label + "\" is still " + undrawn->state + "; run it first";
    return opening;
  }
  opening.draw = {RandomHex(8), label, "open", "", NowMicros()};
  database.Writes().RunAndWait(
      [&](Connection& c) { DrawStore::OpenDraw(c, opening.draw.id, label, opening.draw.openedAt); });
  return opening;
}

DrawRun RunUndrawnDraw(Database& database, const DrawSettings& rules) {
  DrawRun run;
  const auto draw = Undrawn(database);
  if (!draw) return run;
  run.draw = *draw;
  // A draw that is undrawn but no longer open, as after a run that stopped halfway, skips the
  // closing and the wait and goes on to its numbers.
  if (draw->state == "open") {
    database.Writes().RunAndWait([&](Connection& c) { DrawStore::CloseDraw(c, draw->id); });
    std::this_thread::sleep_for(kSettle);
  }
  run.winning = DrawWinningNumbers(rules.winningNumbers, rules.highestNumber);
  std::optional<std::int64_t> prizes;
  database.Writes().RunAndWait([&](Connection& c) {
    prizes = DrawStore::FinishDraw(c, draw->id, run.winning, rules.prizesByMatches, NowMicros());
  });
  // No value means another run finished this draw first. The numbers picked here were then not the
  // ones used, and the caller must go by `status`, not by `winning`.
  if (!prizes) {
    run.status = DrawRun::Status::AlreadyRun;
    return run;
  }
  run.status = DrawRun::Status::Done;
  run.prizes = *prizes;
  // The record was read before the draw was finished, so its copy is brought up to date by hand.
  run.draw.state = "drawn";
  run.draw.winning = JoinNumbers(run.winning);
  return run;
}

}  // namespace brisko
