// admin draw open|run|show.
#include <chrono>
#include <ostream>
#include <thread>

#include "server/admin/AdminGroups.h"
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
  database.Writes().RunAndWait([&](Connection& c) { draw = DrawStore::UndrawnDraw(c); });
  return draw;
}

int Open(const AdminRequest& r, AdminContext& ctx) {
  const std::string label = r.label.empty() ? "Week of " + ctx.calendar.Day(NowMicros()) : r.label;
  // The label is a field of the draw's "|" replies, shown on the draw panel.
  if (const auto problem = ShownTextProblem(label, kMaxLabel)) {
    ctx.err << "--label " << *problem << "\n";
    return kAdminRefused;
  }
  if (label.find('|') != std::string::npos) {
    ctx.err << "--label must not hold \"|\"\n";
    return kAdminRefused;
  }
  if (const auto undrawn = Undrawn(ctx.database)) {
    ctx.err << "draw \"" << undrawn->label << "\" is still " << undrawn->state << "; run it first\n";
    return kAdminRefused;
  }
  const std::string id = RandomHex(8);
  ctx.database.Writes().RunAndWait([&](Connection& c) { DrawStore::OpenDraw(c, id, label, NowMicros()); });
  ctx.out << "draw " << id << " \"" << label << "\" is open\n";
  return 0;
}

int Run(AdminContext& ctx) {
  const auto draw = Undrawn(ctx.database);
  if (!draw) {
    ctx.err << "no draw is open\n";
    return kAdminRefused;
  }
  if (draw->state == "open") {
    ctx.database.Writes().RunAndWait([&](Connection& c) { DrawStore::CloseDraw(c, draw->id); });
    std::this_thread::sleep_for(kSettle);
  }
  const DrawSettings& rules = ctx.settings.draw;
  const std::vector<int> winning = DrawWinningNumbers(rules.winningNumbers, rules.highestNumber);
  std::int64_t prizes = 0;
  ctx.database.Writes().RunAndWait(
      [&](Connection& c) { prizes = DrawStore::FinishDraw(c, draw->id, winning, rules.prizesByMatches, NowMicros()); });
  ctx.out << "draw " << draw->id << " \"" << draw->label << "\": winning numbers " << JoinNumbers(winning) << ", "
          << prizes << " prizes\n";
  return 0;
}

int Show(AdminContext& ctx) {
  DrawStore draws(ctx.database);
  const auto draw = draws.CurrentDraw();
  if (!draw) {
    ctx.err << "no draw has been opened\n";
    return kAdminRefused;
  }
  const auto s = draws.SummaryOf(draw->id);
  ctx.out << "draw " << draw->id << " \"" << draw->label << "\"  " << draw->state << "  winning "
          << (draw->winning.empty() ? "-" : draw->winning) << "\n"
          << "  " << s.players << " players hold " << s.numbers << " numbers; " << s.prizes << " prizes worth Rs. "
          << s.prizeRupees << ", Rs. " << s.claimedRupees << " claimed\n";
  for (const auto& claim : draws.ManualClaims()) {
    ctx.out << "  large prize to pay by hand: claim " << claim.id << "  " << claim.mobile << "  Rs. " << claim.rupees
            << "  claimed " << ctx.calendar.Day(claim.at) << "\n";
  }
  return 0;
}

}  // namespace

int RunDrawCommand(const AdminRequest& r, AdminContext& ctx) {
  if (r.action == "open") return Open(r, ctx);
  if (r.action == "run") return Run(ctx);
  return Show(ctx);
}

}  // namespace brisko
