#pragma once

#include "server/http/HttpServer.h"
#include "server/http/Router.h"
#include "server/metrics/MetricsText.h"
#include "server/storage/WalletStore.h"
#include "server/storage/WriteQueue.h"

namespace brisko {

// What a scrape reads besides the process's counters.
struct MetricsSources {
  const Router& router;      // requests by route
  const HttpServer& server;  // open connections
  const WriteQueue& writes;  // depth and commit time per writer
  WalletStore& wallet;       // the ledger totals
};

// The whole metrics page of one service.
void WriteMetricsPage(MetricsText& out, const MetricsSources& sources);

}  // namespace brisko
