#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace brisko {

// How a player's prizes are paid, and so which claim read pays them: a
// normal prize as a reload (prepaid) or bill credit (postpaid), through
// mobile money when the line has a wallet, or by hand when it is large.
enum class PrizeKind { Normal, MobileMoney, Large };

[[nodiscard]] constexpr PrizeKind KindOfPrize(std::int64_t rupees, std::int64_t autoPayoutLimit, bool mobileMoney) {
  if (rupees > autoPayoutLimit) return PrizeKind::Large;
  return mobileMoney ? PrizeKind::MobileMoney : PrizeKind::Normal;
}

// The claim read of each kind, as the claims table names it.
[[nodiscard]] constexpr std::string_view ClaimPathOf(PrizeKind kind) {
  switch (kind) {
    case PrizeKind::Normal: return "reload";
    case PrizeKind::MobileMoney: return "cash";
    case PrizeKind::Large: break;
  }
  return "large";
}

}  // namespace brisko
