#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "server/metrics/MetricTypes.h"

namespace brisko {

using MetricLabels = std::vector<std::pair<std::string_view, std::string_view>>;

// Writes the text exposition format a scraper reads: a family's HELP and
// TYPE once, then its samples. Label values are escaped.
class MetricsText {
 public:
  // type: "counter", "gauge" or "histogram".
  void Family(std::string_view name, std::string_view type, std::string_view help);
  void Sample(std::string_view name, const MetricLabels& labels, double value);
  void Sample(std::string_view name, const MetricLabels& labels, std::uint64_t value);
  // The _bucket, _sum and _count samples of a histogram, in seconds.
  void Histogram(std::string_view name, const MetricLabels& labels, const LatencyHistogram& histogram);

  [[nodiscard]] const std::string& Text() const noexcept { return mText; }

 private:
  void Start(std::string_view name, const MetricLabels& labels, std::string_view extraName = {},
             std::string_view extraValue = {});

  std::string mText;
};

}  // namespace brisko
