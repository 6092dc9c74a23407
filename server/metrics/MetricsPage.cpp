/*
 * Writes the page family by family: requests by route, open connections, the write queue's depth
 * and commit times, the process-wide counters, then the ledger totals. Each family's header goes
 * out just before its samples.
 */
#include "server/metrics/MetricsPage.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "server/metrics/ServiceMetrics.h"

namespace brisko {

void WriteMetricsPage(MetricsText& out, const MetricsSources& sources) {
  sources.router.Requests().Write(out);

  out.Family("brisko_http_open_connections", "gauge", "Open connections of players.");
  out.Sample("brisko_http_open_connections", {}, static_cast<double>(sources.server.OpenConnections()));

  out.Family("brisko_write_queue_depth", "gauge", "Write jobs waiting for their writer.");
  for (int w = 0; w < sources.writes.Writers(); ++w) {
    const std::string writer = std::to_string(w);
    out.Sample("brisko_write_queue_depth", {{"writer", writer}},
               static_cast<double>(sources.writes.QueuedAt(static_cast<std::size_t>(w))));
  }
  // A second loop over the writers, because the text format wants a family's samples in one group;
  // one loop for both would interleave depth and commit time.
  out.Family("brisko_write_commit_seconds", "histogram", "How long a writer's transaction took to run and commit.");
  for (int w = 0; w < sources.writes.Writers(); ++w) {
    const std::string writer = std::to_string(w);
    out.Histogram("brisko_write_commit_seconds", {{"writer", writer}},
                  sources.writes.CommitTimeAt(static_cast<std::size_t>(w)));
  }

  Metrics().Write(out);

  // Read from the database at scrape time: the totals of every node. Every
  // kind is listed, so a rate over it starts from zero.
  auto totals = sources.wallet.LedgerTotals();
  for (std::string_view entry : {"coin_revive", "draw_point_earned", "draw_point_revive", "data_pack", "scratch_card",
                                 "prize_paid", "prize_manual"}) {
    // Only a missing entry is added, with zero rows and zero cents, so none is listed twice. An
    // entry the store returns that is not in this list stays on the page too.
    if (std::none_of(totals.begin(), totals.end(), [&](const auto& total) { return total.entry == entry; })) {
      totals.push_back({std::string(entry), 0, 0});
    }
  }
  out.Family("brisko_ledger_entries_total", "counter", "Wallet ledger rows, by entry (coin_revive, data_pack, ...).");
  for (const auto& total : totals) {
    out.Sample("brisko_ledger_entries_total", {{"entry", total.entry}}, static_cast<std::uint64_t>(total.rows));
  }
  out.Family("brisko_ledger_amount_cents_total", "counter", "Money of the wallet ledger's rows, by entry, in cents.");
  for (const auto& total : totals) {
    // The cast picks the integer overload of Sample, which prints every digit: 12345678901 stays
    // as it is, where the double overload would round it to 1.23456789e+10.
    out.Sample("brisko_ledger_amount_cents_total", {{"entry", total.entry}},
               static_cast<std::uint64_t>(total.amountCents));
  }
}

}  // namespace brisko
