#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "server/gateways/GatewayOutcome.h"
#include "server/metrics/MetricTypes.h"
#include "server/metrics/MetricsText.h"

namespace brisko {

enum class SmsLimit : std::size_t { PerNumber, PerAddress, Count };
// ConnectionLost: a statement's connection went away; Connect: a new
// connection could not be opened.
enum class DatabaseError : std::size_t { Conflict, UniqueViolation, ConnectionLost, Connect, Other, Count };

// The service's own counters that any call site bumps, process-wide so no
// call site needs them handed down (a process runs one service; the tests
// that run two nodes in one process read differences). Per-route requests,
// the write queue and open connections belong to their owners and are read
// at scrape time.
struct ServiceMetrics {
  struct Gateways {
    std::array<std::array<Counter, static_cast<std::size_t>(GatewayOutcome::Count)>,
               static_cast<std::size_t>(GatewayName::Count)>
        calls;
    std::array<LatencyHistogram, static_cast<std::size_t>(GatewayName::Count)> latency;

    void Record(GatewayName gateway, GatewayOutcome outcome, std::int64_t micros) noexcept {
      calls[static_cast<std::size_t>(gateway)][static_cast<std::size_t>(outcome)].Add();
      latency[static_cast<std::size_t>(gateway)].Observe(micros);
    }
  };
  struct Database {
    Counter reconnects;  // a lost connection opened again
    std::array<Counter, static_cast<std::size_t>(DatabaseError::Count)> errors;

    void Error(DatabaseError kind) noexcept { errors[static_cast<std::size_t>(kind)].Add(); }
  };
  struct Sms {
    Counter sent;
    std::array<Counter, static_cast<std::size_t>(SmsLimit::Count)> refused;

    void Refused(SmsLimit limit) noexcept { refused[static_cast<std::size_t>(limit)].Add(); }
  };

  Gateways gateways;
  Database database;
  Sms sms;

  // The families above, for the scrape.
  void Write(MetricsText& out) const;
};

// The process's counters.
[[nodiscard]] ServiceMetrics& Metrics() noexcept;

}  // namespace brisko
