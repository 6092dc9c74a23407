// check-ledger --config FILE --db URL
// Checks what must hold of the wallet, the gateways' ledgers and the draw
// after any load: nothing negative, every balance the sum of its entries,
// every purchase settled and charged exactly as answered, every card,
// draw point, reward and prize once in the ledger. Prints each check;
// exits 1 when one fails.
#include <iostream>

#include <CLI/CLI.hpp>

#include "server/config/ServiceSettingsLoader.h"
#include "server/storage/Database.h"

namespace {

// Each rule is a SQL query whose single number says how far the data strays from it, so zero means
// the rule holds. The program loads the service's settings, writes their limits into the queries,
// then runs them one after another and turns each number into a printed line and a share of the
// exit status. A failed rule does not stop the later ones, so one run shows everything that is
// off. Purchases and claims halfway through a payment count as broken, so it has to run once the
// load has come to rest.
struct Check {
  // Points at a string literal, which lives as long as the program, so nothing has to own it.
  const char* what;
  // Must yield one integer. Queries that compare totals add up absolute differences, so a surplus
  // in one pair cannot cancel a shortage in another: 3 cards used against 2 ledger rows and 2
  // purchases gives 1 + 0, plus any difference in lives.
  std::string sql;  // how many rows break it
};

// The settings must be those the service ran with. With a lower cap here than during the load,
// rows that were within the limits at the time would be reported as broken.
std::vector<Check> Checks(const brisko::ServiceSettings& s) {
  // The query keeps sessions with more grants than this, so the limit itself is allowed: at 3, a
  // session with three grants passes and one with four adds 1.
  const std::string perSession = std::to_string(s.rewards.perSession);
  // Held against the per-day counters in reward_days. The check before it ties the sum of those
  // counters to the reward grants themselves, so the two work as a pair.
  const std::string perDay = std::to_string(s.rewards.perUserPerDay);
  // Compared with the points earned, not those still held, so spending makes no room for more: at
  // a cap of 10, a player with 11 earned and 7 left breaks the rule.
  const std::string cap = std::to_string(s.draw.numbersPerPlayer);
  // Goes into the query behind a minus sign, because the ledger records spent points as negative:
  // a cost of 3 requires draw_points to be -3 on every revive row.
  const std::string cost = std::to_string(s.wallet.drawPointReviveCost);
  // Signs and units differ between tables: the ledger holds a data pack's price as negative and
  // purchases as positive, and claims count whole units where the ledger counts cents, so a claim
  // of 5 must match 500. COALESCE turns the NULL that SUM gives over no rows into 0, so empty
  // tables compare as equal.
  return {
      {"no balance or bill credit below zero",
       "SELECT COUNT(*) FROM billing_accounts WHERE balance_cents < 0 OR bill_credit_cents < 0"},
      {"every balance is the sum of its entries",
       "SELECT COUNT(*) FROM billing_accounts a WHERE a.balance_cents <> COALESCE((SELECT SUM(CASE "
       "WHEN e.kind IN ('credit', 'reload', 'refund') THEN e.amount_cents WHEN e.kind = 'charge' THEN -e.amount_cents "
       "ELSE 0 END) FROM billing_entries e WHERE e.mobile = a.mobile), 0) OR a.bill_credit_cents <> COALESCE((SELECT "
       "SUM(e.amount_cents) FROM billing_entries e WHERE e.mobile = a.mobile AND e.kind = 'bill_credit'), 0)"},
      {"no purchase is left charging or refunding",
       "SELECT COUNT(*) FROM purchases WHERE state IN ('charging', 'refunding')"},
      {"a data pack answered 201 was charged once and kept",
       "SELECT COUNT(*) FROM purchases p WHERE p.means = 'data_pack' AND p.state = 'done' AND ((SELECT COUNT(*) FROM "
       "billing_entries e WHERE e.reference = p.purchase_key AND e.kind = 'charge' AND e.amount_cents = p.amount_cents) "
       "<> 1 OR EXISTS (SELECT 1 FROM billing_entries e WHERE e.reference = p.purchase_key AND e.kind = 'refund'))"},
      {"a data pack refused kept no charge",
       "SELECT COUNT(*) FROM purchases p WHERE p.means = 'data_pack' AND p.state = 'refused' AND EXISTS (SELECT 1 FROM "
       "billing_entries e WHERE e.reference = p.purchase_key AND e.kind = 'charge') AND NOT EXISTS (SELECT 1 FROM "
       "billing_entries e WHERE e.reference = p.purchase_key AND e.kind = 'refund')"},
      {"every charge belongs to a purchase",
       "SELECT COUNT(*) FROM billing_entries e WHERE e.kind = 'charge' AND NOT EXISTS (SELECT 1 FROM purchases p WHERE "
       "p.purchase_key = e.reference)"},
      {"the ledger's data packs are the purchases answered 201",
       "SELECT ABS((SELECT COUNT(*) FROM ledger WHERE entry = 'data_pack') - (SELECT COUNT(*) FROM purchases WHERE means "
       "= 'data_pack' AND state = 'done')) + ABS((SELECT COALESCE(SUM(-amount_cents), 0) FROM ledger WHERE entry = "
       "'data_pack') - (SELECT COALESCE(SUM(amount_cents), 0) FROM purchases WHERE means = 'data_pack' AND state = "
       "'done')) + ABS((SELECT COALESCE(SUM(lives), 0) FROM ledger WHERE entry = 'data_pack') - (SELECT "
       "COALESCE(SUM(lives), 0) FROM purchases WHERE means = 'data_pack' AND state = 'done'))"},
      {"each card used is one ledger row and one purchase",
       "SELECT ABS((SELECT COUNT(*) FROM scratch_cards WHERE used_by IS NOT NULL) - (SELECT COUNT(*) FROM ledger WHERE "
       "entry = 'scratch_card')) + ABS((SELECT COUNT(*) FROM ledger WHERE entry = 'scratch_card') - (SELECT COUNT(*) "
       "FROM purchases WHERE means = 'scratch_card' AND state = 'done')) + ABS((SELECT COALESCE(SUM(lives), 0) FROM "
       "scratch_cards WHERE used_by IS NOT NULL) - (SELECT COALESCE(SUM(lives), 0) FROM ledger WHERE entry = "
       "'scratch_card'))"},
      {"draw points are the numbers held",
       "SELECT COUNT(*) FROM draw_entries e WHERE e.points < 0 OR e.earned > " + cap +
           " OR e.points <> (SELECT COUNT(*) FROM draw_numbers n WHERE n.draw_id = e.draw_id AND n.user_id = e.user_id)"},
      {"draw points earned and spent are in the ledger",
       "SELECT ABS((SELECT COALESCE(SUM(earned), 0) FROM draw_entries) - (SELECT COUNT(*) FROM ledger WHERE entry = "
       "'draw_point_earned')) + ABS((SELECT COALESCE(SUM(earned - points), 0) FROM draw_entries) - (SELECT "
       "COALESCE(SUM(-draw_points), 0) FROM ledger WHERE entry = 'draw_point_revive')) + (SELECT COUNT(*) FROM ledger "
       "WHERE entry = 'draw_point_revive' AND draw_points <> -" +
           cost + ")"},
      {"reward grants are what the budgets gave",
       "SELECT ABS((SELECT COALESCE(SUM(used_mb), 0) FROM reward_budgets) - (SELECT COALESCE(SUM(megabytes), 0) FROM "
       "data_grants WHERE source = 'reward')) + ABS((SELECT COALESCE(SUM(grants), 0) FROM reward_days) - (SELECT "
       "COUNT(*) FROM data_grants WHERE source = 'reward')) + (SELECT COUNT(*) FROM reward_budgets WHERE used_mb > "
       "budget_mb)"},
      {"reward grants keep to the caps of a session and a day",
       "SELECT (SELECT COUNT(*) FROM (SELECT play_session FROM data_grants WHERE source = 'reward' GROUP BY "
       "play_session HAVING COUNT(*) > " +
           perSession + ") s) + (SELECT COUNT(*) FROM reward_days WHERE grants > " + perDay + ")"},
      {"every claim holds its prizes; a failed one none",
       "SELECT (SELECT COUNT(*) FROM prize_claims c WHERE c.state <> 'failed' AND c.amount <> (SELECT "
       "COALESCE(SUM(p.amount), 0) FROM draw_prizes p WHERE p.claim_id = c.id)) + (SELECT COUNT(*) FROM draw_prizes p "
       "WHERE p.claim_id IS NOT NULL AND NOT EXISTS (SELECT 1 FROM prize_claims c WHERE c.id = p.claim_id AND c.state "
       "<> 'failed'))"},
      {"every claim paid was paid once by its gateway",
       "SELECT COUNT(*) FROM prize_claims c WHERE c.state = 'paid' AND (CASE c.channel WHEN 'mobile_money' THEN (SELECT "
       "COUNT(*) FROM payouts o WHERE o.reference = c.id AND o.amount_cents = c.amount * 100) ELSE (SELECT COUNT(*) "
       "FROM billing_entries e WHERE e.reference = c.id AND e.kind = c.channel AND e.amount_cents = c.amount * 100) "
       "END) <> 1"},
      {"no claim is left paying", "SELECT COUNT(*) FROM prize_claims WHERE state = 'paying'"},
      {"the ledger's prizes are the claims paid and recorded",
       "SELECT ABS((SELECT COUNT(*) FROM ledger WHERE entry = 'prize_paid') - (SELECT COUNT(*) FROM prize_claims WHERE "
       "state = 'paid')) + ABS((SELECT COALESCE(SUM(amount_cents), 0) FROM ledger WHERE entry = 'prize_paid') - (SELECT "
       "COALESCE(SUM(amount * 100), 0) FROM prize_claims WHERE state = 'paid')) + ABS((SELECT COUNT(*) FROM ledger WHERE "
       "entry = 'prize_manual') - (SELECT COUNT(*) FROM prize_claims WHERE state = 'manual'))"},
      {"every coin revive names a session of its player",
       "SELECT COUNT(*) FROM ledger l WHERE l.entry = 'coin_revive' AND NOT EXISTS (SELECT 1 FROM play_sessions s WHERE "
       "s.id = l.play_session AND s.user_id = l.user_id)"},
  };
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"check the ledger's invariants"};
  std::string config;
  std::string db;
  app.add_option("--config", config)->required()->check(CLI::ExistingFile);
  app.add_option("--db", db)->required();
  // On bad arguments, and on a request for help, this macro returns from main with the parser's
  // own exit code.
  CLI11_PARSE(app, argc, argv);
  // Loaded before the database is opened, so a bad configuration ends the run with 2 and no
  // connection made.
  const auto settings = brisko::LoadServiceSettings(config);
  if (!settings) {
    std::cerr << settings.error << "\n";
    return 2;
  }
  try {
    auto database = brisko::Database::Open(db);
    int failed = 0;
    for (const Check& check : Checks(*settings.settings)) {
      // A query that yields no value becomes -1, which is not zero and so counts as a failure
      // rather than passing unnoticed.
      const std::int64_t broken = database->Read()->QueryInt(check.sql).value_or(-1);
      std::cout << (broken == 0 ? "  ok      " : "  FAILED  ") << check.what;
      if (broken != 0) std::cout << " (" << broken << ")";
      std::cout << "\n";
      // Counts failed checks, not broken rows: a check that finds 12 adds one.
      failed += broken == 0 ? 0 : 1;
    }
    // What the run left, for the report.
    for (const char* table : {"ledger", "purchases", "billing_entries", "data_grants", "draw_numbers", "prize_claims"}) {
      // The names come from the fixed list above, so they can be joined into the query. These
      // counts are for reading only and leave the verdict alone.
      std::cout << "  " << table << ": "
                << database->Read()->QueryInt(std::string("SELECT COUNT(*) FROM ") + table).value_or(0) << " rows\n";
    }
    // Reduced to 0 or 1 so that the number of failures cannot be mistaken for the statuses 2 and
    // 3.
    return failed == 0 ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << "check-ledger: " << e.what() << "\n";
    // Reached when opening the database or running a query throws. Checks already printed stay on
    // the output, but the run gives no verdict, which this status keeps apart from a broken rule.
    return 3;
  }
}
