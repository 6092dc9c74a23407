#pragma once

#include <cstddef>

namespace brisko {

// The operator systems the service calls, as the metrics name them.
enum class GatewayName : std::size_t { Directory, Billing, MobileMoney, DataBundles, Sms, Count };

// What came of one call: answered yes, answered no (a low balance, no
// wallet, an unknown line), threw or gave no known answer, no answer in
// time, or not even queued because the gateway's queue was full.
enum class GatewayOutcome : std::size_t { Ok, Refused, Failed, Timeout, Busy, Count };
inline constexpr std::size_t kGatewayOutcomes = static_cast<std::size_t>(GatewayOutcome::Count);

}  // namespace brisko
