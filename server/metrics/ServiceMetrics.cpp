/*
 * Holds the process's one set of counters and writes it as metric text. Call sites reach the set
 * through Metrics() and bump it without a lock; Write reads the values one at a time, so a page is
 * not a snapshot of a single moment. The name tables turn an enum's value into the label on its
 * sample.
 */
#include "server/metrics/ServiceMetrics.h"

namespace brisko {
namespace {

// A name's position is its enum value, so each table must keep the order of its enum. A new value
// before Count that gets no name here still compiles, and shows up with an empty label.
constexpr std::array<std::string_view, static_cast<std::size_t>(GatewayName::Count)> kGatewayNames{
    "directory", "billing", "mobile_money", "data_bundles", "sms"};
constexpr std::array<std::string_view, static_cast<std::size_t>(GatewayOutcome::Count)> kOutcomeNames{
    "ok", "refused", "failed", "timeout", "busy"};
constexpr std::array<std::string_view, static_cast<std::size_t>(SmsLimit::Count)> kSmsLimitNames{"per_number",
                                                                                                 "per_address"};
constexpr std::array<std::string_view, static_cast<std::size_t>(DatabaseError::Count)> kDatabaseErrorNames{
    "conflict", "unique_violation", "connection_lost", "connect", "other"};

}  // namespace

ServiceMetrics& Metrics() noexcept {
  // Built on the first call; threads that arrive during the construction wait for it, so they
  // share one object.
  static ServiceMetrics metrics;
  return metrics;
}

void ServiceMetrics::Write(MetricsText& out) const {
  out.Family("brisko_gateway_calls_total", "counter", "Calls of the operator's gateways, by outcome.");
  for (std::size_t g = 0; g < kGatewayNames.size(); ++g) {
    // Zero counts are written as well, so each pair of gateway and outcome has a series from the
    // first scrape, before its first call.
    for (std::size_t o = 0; o < kOutcomeNames.size(); ++o) {
      out.Sample("brisko_gateway_calls_total", {{"gateway", kGatewayNames[g]}, {"outcome", kOutcomeNames[o]}},
                 gateways.calls[g][o].Value());
    }
  }
  out.Family("brisko_gateway_call_seconds", "histogram", "How long a gateway call took.");
  // Apart from the loop above, because the samples of a family must stay together.
  for (std::size_t g = 0; g < kGatewayNames.size(); ++g) {
    out.Histogram("brisko_gateway_call_seconds", {{"gateway", kGatewayNames[g]}}, gateways.latency[g]);
  }

  out.Family("brisko_database_reconnects_total", "counter", "Database connections opened again after a loss.");
  out.Sample("brisko_database_reconnects_total", {}, database.reconnects.Value());
  out.Family("brisko_database_errors_total", "counter", "Failed database statements, by kind.");
  // One sample per kind, five in all: index 2 is ConnectionLost and is labelled connection_lost.
  for (std::size_t k = 0; k < kDatabaseErrorNames.size(); ++k) {
    out.Sample("brisko_database_errors_total", {{"kind", kDatabaseErrorNames[k]}}, database.errors[k].Value());
  }

  out.Family("brisko_sms_sent_total", "counter", "PIN messages handed to the SMS gateway.");
  out.Sample("brisko_sms_sent_total", {}, sms.sent.Value());
  out.Family("brisko_sms_refused_total", "counter", "Logins refused by a rate limit before any SMS, by limit.");
  for (std::size_t l = 0; l < kSmsLimitNames.size(); ++l) {
    out.Sample("brisko_sms_refused_total", {{"limit", kSmsLimitNames[l]}}, sms.refused[l].Value());
  }
}

}  // namespace brisko
