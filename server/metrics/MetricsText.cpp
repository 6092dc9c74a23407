/*
 * Appends metric families and samples, line by line, to one growing string. A caller writes a
 * family's header first and its samples after it; nothing here checks that order. Each sample line
 * begins in Start, which writes the name, the labels and the space before the value, and whoever
 * called it adds the value and the newline.
 */
#include "server/metrics/MetricsText.h"

#include <cstdio>

namespace brisko {
namespace {

// Escapes the characters that would otherwise end a quoted label value or its line early, and the
// backslash that marks an escape.
void AppendEscaped(std::string& out, std::string_view value) {
  for (char c : value) {
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '"') {
      out += "\\\"";
    } else if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
}

std::string Number(double value) {
  char buffer[32];
  // Nine significant digits at most, without trailing zeros: 2.5 stays 2.5. Even with a sign and a
  // three-digit exponent the text fits the buffer.
  std::snprintf(buffer, sizeof buffer, "%.9g", value);
  return buffer;
}

}  // namespace

void MetricsText::Family(std::string_view name, std::string_view type, std::string_view help) {
  mText.append("# HELP ").append(name).append(" ").append(help).append("\n");
  mText.append("# TYPE ").append(name).append(" ").append(type).append("\n");
}

void MetricsText::Start(std::string_view name, const MetricLabels& labels, std::string_view extraName,
                        std::string_view extraValue) {
  mText.append(name);
  if (labels.empty() && extraName.empty()) {
    mText += ' ';
    return;
  }
  mText += '{';
  bool first = true;
  const auto label = [&](std::string_view key, std::string_view value) {
    if (!first) mText += ',';
    first = false;
    mText.append(key).append("=\"");
    AppendEscaped(mText, value);
    mText += '"';
  };
  for (const auto& [key, value] : labels) label(key, value);
  if (!extraName.empty()) label(extraName, extraValue);
  mText += "} ";
}

void MetricsText::Sample(std::string_view name, const MetricLabels& labels, double value) {
  Start(name, labels);
  mText.append(Number(value)).append("\n");
}

void MetricsText::Sample(std::string_view name, const MetricLabels& labels, std::uint64_t value) {
  Start(name, labels);
  mText.append(std::to_string(value)).append("\n");
}

void MetricsText::Histogram(std::string_view name, const MetricLabels& labels, const LatencyHistogram& histogram) {
  const std::string bucket = std::string(name) + "_bucket";
  // The format's buckets are cumulative, while InBucket counts each one alone. With 3 observations
  // in the first bucket and 2 in the second, the lines for 0.0005 and 0.001 show 3 and 5.
  std::uint64_t cumulative = 0;
  for (std::size_t i = 0; i <= LatencyHistogram::kBoundsMicros.size(); ++i) {
    cumulative += histogram.InBucket(i);
    const std::string bound =
        i < LatencyHistogram::kBoundsMicros.size() ? Number(LatencyHistogram::kBoundsMicros[i] / 1e6) : "+Inf";
    Start(bucket, labels, "le", bound);
    mText.append(std::to_string(cumulative)).append("\n");
  }
  Sample(std::string(name) + "_sum", labels, static_cast<double>(histogram.SumMicros()) / 1e6);
  // The running total rather than a second read of the buckets, so _count equals the +Inf bucket
  // even while observations arrive.
  Sample(std::string(name) + "_count", labels, cumulative);
}

}  // namespace brisko
