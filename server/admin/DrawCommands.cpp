// admin draw open|run|show.
#include <ostream>

#include "server/admin/AdminGroups.h"
#include "server/admin/DrawActions.h"
#include "server/draw/DrawNumbers.h"
#include "server/storage/DrawStore.h"

namespace brisko {
namespace {

// Opens the next draw under the label given, or under the default one when the option was left
// out.
int Open(const AdminRequest& r, AdminContext& ctx) {
  const DrawOpening opening = OpenNextDraw(ctx.database, ctx.calendar, r.label);
  if (!opening.problem.empty()) {
    // The command names its option where the console names the field.
    const std::string kField = "the label ";
    // Turns "the label must be at most 40 characters" into "--label must be at most 40
    // characters". Other problems, such as a draw that is still open, do not start with the
    // field's name and are printed unchanged.
    ctx.err << (opening.problem.starts_with(kField) ? "--label " + opening.problem.substr(kField.size())
                                                    : opening.problem)
            << "\n";
    return kAdminRefused;
  }
  ctx.out << "draw " << opening.draw.id << " \"" << opening.draw.label << "\" is open\n";
  return 0;
}

// Blocks for the settling time when the draw is still open. Both refusals give the same exit code
// and differ only in their message.
int Run(AdminContext& ctx) {
  const DrawRun run = RunUndrawnDraw(ctx.database, ctx.settings.draw);
  if (run.status == DrawRun::Status::NoDraw) {
    ctx.err << "no draw is open\n";
    return kAdminRefused;
  }
  if (run.status == DrawRun::Status::AlreadyRun) {
    ctx.err << "the draw was already run\n";
    return kAdminRefused;
  }
  ctx.out << "draw " << run.draw.id << " \"" << run.draw.label << "\": winning numbers " << JoinNumbers(run.winning)
          << ", " << run.prizes << " prizes\n";
  return 0;
}

// Works for an open draw as well as a drawn one; until there are winning numbers a "-" takes their
// place.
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
  // These claims are not limited to the draw shown above: the call takes no draw id. Their day is
  // given in the operator's time zone.
  for (const auto& claim : draws.ManualClaims()) {
    ctx.out << "  large prize to pay by hand: claim " << claim.id << "  " << claim.mobile << "  Rs. " << claim.rupees
            << "  claimed " << ctx.calendar.Day(claim.at) << "\n";
  }
  return 0;
}

}  // namespace

// The parser lets only open, run and show through, so the last line needs no test.
int RunDrawCommand(const AdminRequest& r, AdminContext& ctx) {
  if (r.action == "open") return Open(r, ctx);
  if (r.action == "run") return Run(ctx);
  return Show(ctx);
}

}  // namespace brisko
