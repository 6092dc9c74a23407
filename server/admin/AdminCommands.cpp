#include "server/admin/AdminCommands.h"

#include <filesystem>
#include <ostream>

#include "server/accounts/MobileNumber.h"
#include "server/accounts/OperatorCalendar.h"
#include "server/auth/SecureRandom.h"
#include "server/storage/Clock.h"
#include "server/storage/Database.h"
#include "server/storage/AccountStore.h"
#include "server/storage/ChallengeStore.h"

namespace brisko {
namespace {

constexpr int kRefused = 1;
constexpr int kDatabaseFailed = 3;

void PrintChallenge(std::ostream& out, const ChallengeRecord& c) {
  out << c.day << "  " << c.id << "  " << c.type << " goal " << c.goal << "  " << c.giftsLeft << "/" << c.gifts
      << " gifts of " << c.amount << " MB (" << c.rewardType << ")\n";
}

int Challenge(const AdminRequest& r, Database& db, ChallengeStore& repo, const OperatorCalendar& calendar,
              std::ostream& out, std::ostream& err) {
  if (r.action == "list") {
    const std::string from = r.fromDate.empty() ? calendar.Day(NowMicros(), 2) : r.fromDate;
    if (!OperatorCalendar::IsDay(from)) {
      err << "--from must be a date written YYYY-MM-DD\n";
      return kRefused;
    }
    for (const ChallengeRecord& c : repo.ListChallenges(from)) PrintChallenge(out, c);
    return 0;
  }
  if (!OperatorCalendar::IsDay(r.date)) {
    err << "--date must be a date written YYYY-MM-DD\n";
    return kRefused;
  }
  if (r.type != "run" && r.type != "coins") {
    err << "--type must be run or coins\n";
    return kRefused;
  }
  if (repo.ChallengeForDay(r.date)) {
    err << "there is already a challenge on " << r.date << "\n";
    return kRefused;
  }
  ChallengeRecord c{RandomHex(12), r.date, r.type, r.goal, r.gifts, r.gifts, r.amount, r.rewardType};
  db.Writes().RunAndWait([&](Connection& connection) { ChallengeStore::AddChallenge(connection, c, NowMicros()); });
  PrintChallenge(out, c);
  return 0;
}

int SubscriberCommand(const AdminRequest& r, Database& db, AccountStore& repo, std::ostream& out, std::ostream& err) {
  const auto mobile = NormaliseMobile(r.mobile);
  if (!mobile) {
    err << "--mobile is not a valid number\n";
    return kRefused;
  }
  if (r.action == "add") {
    if (r.line != "prepaid" && r.line != "postpaid") {
      err << "--line must be prepaid or postpaid\n";
      return kRefused;
    }
    const Subscriber s{*mobile, r.line == "postpaid", r.corporate, r.location};
    db.Writes().RunAndWait([&](Connection& c) { AccountStore::PutSubscriber(c, s, NowMicros()); });
  }
  const auto s = repo.FindSubscriber(*mobile);
  if (!s) {
    err << "no subscriber " << *mobile << "\n";
    return kRefused;
  }
  out << s->mobile << "  " << (s->postpaid ? "postpaid" : "prepaid") << (s->corporate ? "  corporate" : "")
      << "  location \"" << s->location << "\"\n";
  return 0;
}

int UserCommand(const AdminRequest& r, Database& db, AccountStore& repo, std::ostream& out, std::ostream& err) {
  const auto mobile = NormaliseMobile(r.mobile);
  if (!mobile) {
    err << "--mobile is not a valid number\n";
    return kRefused;
  }
  if (r.action == "block" || r.action == "unblock") {
    bool found = false;
    db.Writes().RunAndWait([&](Connection& c) { found = AccountStore::SetBlocked(c, *mobile, r.action == "block").has_value(); });
    if (!found) {
      err << "no player with number " << *mobile << "\n";
      return kRefused;
    }
  }
  const auto user = repo.FindUserByMobile(*mobile);
  if (!user) {
    err << "no player with number " << *mobile << "\n";
    return kRefused;
  }
  out << user->id << "  " << user->mobile << "  name \"" << user->name << "\"  "
      << (user->isPostpaid ? "postpaid" : "prepaid") << "  best " << user->bestScore << "  best AR "
      << user->bestArScore << (user->blocked ? "  BLOCKED" : "") << "\n";
  return 0;
}

}  // namespace

void AddAdminCommands(CLI::App& admin, AdminRequest& request) {
  admin.require_subcommand(1);
  auto* challenge = admin.add_subcommand("challenge", "daily challenges")->require_subcommand(1);
  auto* add = challenge->add_subcommand("add", "create the challenge of one day");
  add->add_option("--date", request.date, "day, YYYY-MM-DD (operator time)")->required();
  add->add_option("--type", request.type, "run or coins");
  add->add_option("--goal", request.goal, "metres to beat, or coins to collect")->required()->check(CLI::NonNegativeNumber);
  add->add_option("--gifts", request.gifts, "data gifts on offer")->required()->check(CLI::NonNegativeNumber);
  add->add_option("--amount", request.amount, "MB per gift")->required()->check(CLI::NonNegativeNumber);
  add->add_option("--reward-type", request.rewardType, "reward type shown to the game");
  auto* list = challenge->add_subcommand("list", "challenges from a day on");
  list->add_option("--from", request.fromDate, "first day, YYYY-MM-DD (default: two days ago)");

  auto* subscriber = admin.add_subcommand("subscriber", "the subscriber directory")->require_subcommand(1);
  auto* subAdd = subscriber->add_subcommand("add", "add or change a line");
  subAdd->add_option("--mobile", request.mobile)->required();
  subAdd->add_option("--line", request.line, "prepaid or postpaid");
  subAdd->add_flag("--corporate", request.corporate, "a corporate line (cannot play)");
  subAdd->add_option("--location", request.location, "shown on leaderboards");
  subscriber->add_subcommand("show", "show a line")->add_option("--mobile", request.mobile)->required();

  auto* user = admin.add_subcommand("user", "players")->require_subcommand(1);
  for (const char* action : {"show", "block", "unblock"}) {
    user->add_subcommand(action, std::string(action) + " a player")->add_option("--mobile", request.mobile)->required();
  }

  for (CLI::App* group : {challenge, subscriber, user}) {
    group->final_callback([&request, group] {
      request.group = group->get_name();
      request.action = group->get_subcommands().front()->get_name();
    });
  }
}

int RunAdminCommand(const AdminRequest& request, const ServiceSettings& settings, std::ostream& out,
                    std::ostream& err) {
  try {
    const OperatorCalendar calendar(settings.timeZone);
    auto db = Database::Open(settings.DatabaseUrl(), {settings.groupCommitMax, 1});
    AccountStore accounts(*db);
    ChallengeStore challenges(*db);
    if (request.group == "challenge") return Challenge(request, *db, challenges, calendar, out, err);
    if (request.group == "subscriber") return SubscriberCommand(request, *db, accounts, out, err);
    return UserCommand(request, *db, accounts, out, err);
  } catch (const std::invalid_argument& e) {
    err << e.what() << "\n";
    return kRefused;
  } catch (const std::exception& e) {
    err << "database failure: " << e.what() << "\n";
    return kDatabaseFailed;
  }
}

}  // namespace brisko
