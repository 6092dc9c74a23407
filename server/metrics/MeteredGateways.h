#pragma once

#include <memory>

#include "server/gateways/BillingGateway.h"
#include "server/gateways/DataBundleGateway.h"
#include "server/gateways/MobileMoneyGateway.h"
#include "server/gateways/SmsSender.h"
#include "server/gateways/SubscriberDirectory.h"

namespace brisko {

// Each operator gateway, built-in or an integration, wrapped so that every
// call counts in the gateway metrics with its outcome and duration; the
// call itself goes through unchanged.
[[nodiscard]] std::unique_ptr<SubscriberDirectory> Metered(std::unique_ptr<SubscriberDirectory> inner);
[[nodiscard]] std::unique_ptr<BillingGateway> Metered(std::unique_ptr<BillingGateway> inner);
[[nodiscard]] std::unique_ptr<MobileMoneyGateway> Metered(std::unique_ptr<MobileMoneyGateway> inner);
[[nodiscard]] std::unique_ptr<DataBundleGateway> Metered(std::unique_ptr<DataBundleGateway> inner);
[[nodiscard]] std::unique_ptr<SmsSender> Metered(std::unique_ptr<SmsSender> inner);

}  // namespace brisko
