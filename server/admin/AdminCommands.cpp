/*
 * Turns a parsed admin command line into work on the database. AddAdminCommands binds the options
 * to one AdminRequest, and callbacks of the parser store the chosen group and action in it.
 * RunAdminCommand then opens the settings' database and passes the request to the handler of its
 * group: challenge, subscriber and user are handled here, the others get an AdminContext. Results
 * go to `out`, the reason for a refusal to `err`, and a handler's return value becomes the exit
 * code. Parsing must be finished before RunAdminCommand is called, because it chooses by group and
 * action.
 */
#include "server/admin/AdminCommands.h"

#include <filesystem>
#include <ostream>

#include "server/accounts/MobileNumber.h"
#include "server/accounts/OperatorCalendar.h"
#include "server/admin/AdminGroups.h"
#include "server/admin/ChallengeActions.h"
#include "server/admin/PlayerActions.h"
#include "server/admin/ShownText.h"
#include "server/auth/SecureRandom.h"
#include "server/storage/AccountStore.h"
#include "server/storage/ChallengeStore.h"
#include "server/storage/Clock.h"
#include "server/storage/Database.h"

namespace brisko {
namespace {

constexpr int kRefused = kAdminRefused;
constexpr int kDatabaseFailed = kAdminDatabaseFailed;
// Counted in characters, not bytes, by ShownTextProblem.
constexpr std::size_t kMaxLocation = 40;
// Bounds for options that are held in 64-bit fields but must fit a signed 32-bit number; negative
// values are refused while parsing, zero passes.
const auto kInt32 = CLI::Range(std::int64_t{0}, std::int64_t{2147483647});

// One line per challenge, with the gifts left before the total: "3/10 gifts of 50 MB" means seven
// are gone.
void PrintChallenge(std::ostream& out, const ChallengeRecord& c) {
  out << c.day << "  " << c.id << "  " << c.type << " goal " << c.goal << "  " << c.giftsLeft << "/" << c.gifts
      << " gifts of " << c.amount << " MB (" << c.rewardType << ")\n";
}

// Lists challenges from a day on, or sets the one of a day. The rules for setting are in
// SetDailyChallenge; this part only turns its result into messages and an exit code.
int Challenge(const AdminRequest& r, Database& db, ChallengeStore& repo, const OperatorCalendar& calendar,
              std::ostream& out, std::ostream& err) {
  if (r.action == "list") {
    // Two days back by default: on 2024-05-10 the list starts at 2024-05-08.
    const std::string from = r.fromDate.empty() ? calendar.Day(NowMicros(), 2) : r.fromDate;
    if (!OperatorCalendar::IsDay(from)) {
      err << "--from must be a date written YYYY-MM-DD\n";
      return kRefused;
    }
    for (const ChallengeRecord& c : repo.ListChallenges(from)) PrintChallenge(out, c);
    return 0;
  }
  // The id is passed empty because SetDailyChallenge makes it or keeps the replaced challenge's;
  // gifts stands in twice, as the total and as the number left.
  const ChallengeSetting setting =
      SetDailyChallenge(db, repo, calendar.Day(NowMicros()),
                        {"", r.date, r.type, r.goal, r.gifts, r.gifts, r.amount, r.rewardType}, r.replace);
  if (!setting.problem.empty()) {
    // A problem with one field is worded to follow its option, as in "--date must be a date
    // written YYYY-MM-DD"; one without a field is a whole sentence. The hint about --replace
    // appears only where it would help, so not for today or a past day, which --replace cannot
    // change either.
    err << (setting.field.empty() ? "" : "--" + setting.field + " ") << setting.problem
        << (setting.taken && !r.replace && r.date > calendar.Day(NowMicros()) ? " (--replace changes it)" : "") << "\n";
    return kRefused;
  }
  // Filled only when a challenge was replaced, so a newly added one prints as a single line
  // without "was" and "now".
  if (setting.before) {
    out << "was  ";
    PrintChallenge(out, *setting.before);
    out << "now  ";
  }
  PrintChallenge(out, setting.challenge);
  return 0;
}

// Adds or shows a line of the directory. The number is normalised first, so "+94 77 1234567" and
// "0771234567" reach the same record.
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
    // Leaderboards show the location to every player.
    if (const auto problem = ShownTextProblem(r.location, kMaxLocation)) {
      err << "--location " << *problem << "\n";
      return kRefused;
    }
    const Subscriber s{*mobile, r.line == "postpaid", r.corporate, r.location, r.mobileMoney};
    // RunAndWait returns after the write has run, so the lambda may hold `s` by reference and the
    // lookup below finds the new line.
    db.Writes().RunAndWait([&](Connection& c) { AccountStore::PutSubscriber(c, s, NowMicros()); });
  }
  // Both actions end here: "add" prints what was stored rather than what was typed, and "show"
  // comes straight to it.
  const auto s = repo.FindSubscriber(*mobile);
  if (!s) {
    err << "no subscriber " << *mobile << "\n";
    return kRefused;
  }
  out << s->mobile << "  " << (s->postpaid ? "postpaid" : "prepaid") << (s->corporate ? "  corporate" : "")
      << (s->mobileMoney ? "  mobile money" : "") << "  location \"" << s->location << "\"\n";
  return 0;
}

int UserCommand(const AdminRequest& r, Database& db, AccountStore& repo, std::ostream& out, std::ostream& err) {
  const auto mobile = NormaliseMobile(r.mobile);
  if (!mobile) {
    err << "--mobile is not a valid number\n";
    return kRefused;
  }
  // Showing only reads. The other two actions share one call, whose flag is true for "block" and
  // false for "unblock". The index is null because this process keeps no player index to update.
  const auto user = r.action == "show" ? repo.FindUserByMobile(*mobile)
                                       : SetPlayerBlocked(db, *mobile, r.action == "block", nullptr);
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

// The parser keeps references to the fields of `request`, and the callbacks below do too, so it
// must outlive the parsing. Options left out keep the defaults of AdminRequest.
void AddAdminCommands(CLI::App& admin, AdminRequest& request) {
  admin.require_subcommand(1);
  admin.add_flag("--create-db", request.createDatabase,
                 "make the SQLite database when its file is missing (serve makes it at its first start)");
  auto* challenge = admin.add_subcommand("challenge", "daily challenges")->require_subcommand(1);
  auto* add = challenge->add_subcommand("add", "create the challenge of one day");
  add->add_option("--date", request.date, "day, YYYY-MM-DD (operator time)")->required();
  // Not checked while parsing: SetDailyChallenge refuses any type but these two, which gives the
  // console the same rule.
  add->add_option("--type", request.type, "run or coins");
  // The game reads these as 32-bit numbers.
  add->add_option("--goal", request.goal, "metres to beat, or coins to collect")->required()->check(kInt32);
  add->add_option("--gifts", request.gifts, "data gifts on offer")->required()->check(kInt32);
  add->add_option("--amount", request.amount, "MB per gift")->required()->check(kInt32);
  add->add_option("--reward-type", request.rewardType, "reward type shown to the game");
  add->add_flag("--replace", request.replace, "change the day's challenge if it has one (a coming day only)");
  auto* list = challenge->add_subcommand("list", "challenges from a day on");
  list->add_option("--from", request.fromDate, "first day, YYYY-MM-DD (default: two days ago)");

  auto* subscriber = admin.add_subcommand("subscriber", "the subscriber directory")->require_subcommand(1);
  auto* subAdd = subscriber->add_subcommand("add", "add or change a line");
  subAdd->add_option("--mobile", request.mobile)->required();
  subAdd->add_option("--line", request.line, "prepaid or postpaid");
  subAdd->add_flag("--corporate", request.corporate, "a corporate line (cannot play)");
  subAdd->add_flag("--mobile-money", request.mobileMoney, "the line has a mobile-money wallet (prizes paid there)");
  subAdd->add_option("--location", request.location, "shown on leaderboards");
  subscriber->add_subcommand("show", "show a line")->add_option("--mobile", request.mobile)->required();

  auto* user = admin.add_subcommand("user", "players")->require_subcommand(1);
  for (const char* action : {"show", "block", "unblock"}) {
    user->add_subcommand(action, std::string(action) + " a player")->add_option("--mobile", request.mobile)->required();
  }

  auto* card = admin.add_subcommand("card", "scratch cards")->require_subcommand(1);
  auto* issue = card->add_subcommand("issue", "make cards; their PINs are printed once, only hashes are kept");
  issue->add_option("--count", request.count, "cards to make")->required()->check(CLI::Range(1, 100000));
  issue->add_option("--lives", request.lives, "lives a card gives")->required()->check(CLI::Range(1, 1000));

  auto* balance = admin.add_subcommand("balance", "prepaid balances of the built-in billing")->require_subcommand(1);
  auto* credit = balance->add_subcommand("credit", "top a prepaid line's balance up");
  credit->add_option("--mobile", request.mobile)->required();
  credit->add_option("--amount", request.rupees, "rupees, up to two decimals (0.01 to 1000000)")->required();
  balance->add_subcommand("show", "a line's balance and bill credit")->add_option("--mobile", request.mobile)->required();

  auto* reward = admin.add_subcommand("reward", "rewards of the spin wheel")->require_subcommand(1);
  auto* budget = reward->add_subcommand("budget", "show or set a day's data budget");
  budget->add_option("--date", request.date, "day, YYYY-MM-DD (default: today)");
  // The field is optional, so leaving --mb out shows the budget, while --mb 0 sets it to zero.
  budget->add_option("--mb", request.budgetMb, "the day's budget in MB")
      ->check(CLI::Range(std::int64_t{0}, std::int64_t{1} << 40));

  auto* draw = admin.add_subcommand("draw", "the weekly prize draw")->require_subcommand(1);
  draw->add_subcommand("open", "open the next draw")
      ->add_option("--label", request.label, "the week's name (default: the day)");
  draw->add_subcommand("run", "close the open draw, draw its winning numbers and work out the prizes");
  draw->add_subcommand("show", "the current draw, its prizes and the large prizes to pay by hand");

  auto* ledger = admin.add_subcommand("ledger", "the wallet ledger")->require_subcommand(1);
  ledger->add_subcommand("show", "a player's ledger, data grants and balance")
      ->add_option("mobile,--mobile", request.mobile, "the player's number")
      ->required();

  auto* staff = admin.add_subcommand("staff", "the console's staff accounts")->require_subcommand(1);
  auto* staffAdd = staff->add_subcommand("add", "add a staff account; its password is read from standard input");
  staffAdd->add_option("name", request.staffName, "the staff name")->required();
  staffAdd->add_option("--role", request.role, "viewer, support, draw_manager or admin")->required();
  staff->add_subcommand("passwd", "set a new password, read from standard input; ends the account's sessions")
      ->add_option("name", request.staffName, "the staff name")
      ->required();
  auto* staffRole = staff->add_subcommand("role", "change an account's role");
  staffRole->add_option("name", request.staffName, "the staff name")->required();
  staffRole->add_option("role", request.role, "viewer, support, draw_manager or admin")->required();
  staff->add_subcommand("remove", "disable an account and end its sessions (the audit keeps its name)")
      ->add_option("name", request.staffName, "the staff name")
      ->required();
  staff->add_subcommand("list", "the staff accounts");

  for (CLI::App* group : {challenge, subscriber, user, card, balance, reward, draw, ledger, staff}) {
    // --create-db may also follow the command.
    group->fallthrough();
    // An empty filter returns every defined subcommand; without an argument the call would give
    // only those parsed, and none are at this point.
    for (CLI::App* action : group->get_subcommands({})) action->fallthrough();
    // Runs for the group that was given, once its subcommand is parsed. require_subcommand(1)
    // ensures there is exactly one, so front() is valid: "admin draw run" stores "draw" and "run".
    // The pointer `group` is copied because the loop variable is gone by then.
    group->final_callback([&request, group] {
      request.group = group->get_name();
      request.action = group->get_subcommands().front()->get_name();
    });
  }
}

int RunAdminCommand(const AdminRequest& request, const ServiceSettings& settings, std::ostream& out, std::ostream& err) {
  try {
    // Made before the database is opened, so an unknown time zone is refused without touching any
    // file.
    const OperatorCalendar calendar(settings.timeZone);
    // Opening a SQLite file makes it: a mistyped path would get a new, empty database.
    constexpr std::string_view kSqlite = "sqlite:";
    const std::string url = settings.DatabaseUrl();
    // For "sqlite:data/a.db" the path tested is "data/a.db". URLs of another kind skip the test,
    // as they name no local file.
    if (url.starts_with(kSqlite) && !request.createDatabase && !std::filesystem::exists(url.substr(kSqlite.size()))) {
      err << "no database at " << url.substr(kSqlite.size()) << "; give --create-db to make a new one\n";
      return kRefused;
    }
    auto db = Database::Open(settings.DatabaseUrl(), {settings.groupCommitMax, 1});
    AccountStore accounts(*db);
    ChallengeStore challenges(*db);
    AdminContext context{settings, *db, calendar, out, err};
    if (request.group == "challenge") return Challenge(request, *db, challenges, calendar, out, err);
    if (request.group == "subscriber") return SubscriberCommand(request, *db, accounts, out, err);
    if (request.group == "user") return UserCommand(request, *db, accounts, out, err);
    if (request.group == "reward") return RunRewardCommand(request, context);
    if (request.group == "draw") return RunDrawCommand(request, context);
    if (request.group == "staff") return RunStaffCommand(request, context);
    // The remaining groups, card, balance and ledger, share one handler.
    return RunWalletCommand(request, context);
  } catch (const std::invalid_argument& e) {
    // Comes before the std::exception handler, which would otherwise catch this derived type too
    // and report a bad setting, such as an unknown zone, as a database failure.
    err << e.what() << "\n";
    return kRefused;
  } catch (const std::exception& e) {
    err << "database failure: " << e.what() << "\n";
    return kDatabaseFailed;
  }
}

}  // namespace brisko
