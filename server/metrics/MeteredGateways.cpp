/*
 * Wraps each gateway in a class with the same interface that passes the call on and records its
 * outcome and duration in the process-wide metrics. Callers see no difference: results come back
 * unchanged and exceptions go on to them. All wrappers work through Timed, and differ only in the
 * gateway name they count under and in how they judge a result. The Metered overloads at the end
 * are the way in, chosen by the pointer type.
 */
#include "server/metrics/MeteredGateways.h"

#include <chrono>

#include "server/metrics/ServiceMetrics.h"

namespace brisko {
namespace {

// Runs `call`, counting it under `gateway` with the outcome `judge` gives
// its result; a throw is Failed and passes on.
template <class Call, class Judge>
auto Timed(GatewayName gateway, const Call& call, const Judge& judge) {
  const auto started = std::chrono::steady_clock::now();
  // Evaluated when called, so the time is taken after the gateway has answered or thrown. The
  // steady clock keeps a change of the system time out of the figure.
  const auto micros = [&] {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started).count();
  };
  try {
    // The result is held in a variable, so `call` can't return void; wrappers of void methods
    // return a dummy true.
    auto result = call();
    Metrics().gateways.Record(gateway, judge(result), micros());
    return result;
  } catch (...) {
    Metrics().gateways.Record(gateway, GatewayOutcome::Failed, micros());
    // Rethrows the same exception with its type intact, so the caller's handlers work as they
    // would without the wrapper.
    throw;
  }
}

// Every result but Done counts as Refused; Failed is left to calls that throw.
GatewayOutcome OfBilling(BillingResult result) {
  return result == BillingResult::Done ? GatewayOutcome::Ok : GatewayOutcome::Refused;
}

class MeteredDirectory final : public SubscriberDirectory {
 public:
  explicit MeteredDirectory(std::unique_ptr<SubscriberDirectory> inner) : mInner(std::move(inner)) {}
  std::optional<Subscriber> Find(const std::string& mobile) override {
    // An empty result means the directory answered without a subscriber, which counts as Refused
    // and not as a failure.
    return Timed(
        GatewayName::Directory, [&] { return mInner->Find(mobile); },
        [](const std::optional<Subscriber>& line) { return line ? GatewayOutcome::Ok : GatewayOutcome::Refused; });
  }

 private:
  std::unique_ptr<SubscriberDirectory> mInner;
};

// All four operations are counted under the one Billing name, so its figures mix charges, refunds,
// reloads and bill credits.
class MeteredBilling final : public BillingGateway {
 public:
  explicit MeteredBilling(std::unique_ptr<BillingGateway> inner) : mInner(std::move(inner)) {}
  BillingResult Charge(const BillingRequest& request) override {
    return Timed(
        GatewayName::Billing, [&] { return mInner->Charge(request); }, OfBilling);
  }
  void Refund(const BillingRequest& request) override {
    // A refund has no result to judge: returning counts as Ok, and only an exception shows as
    // Failed.
    Timed(
        GatewayName::Billing,
        [&] {
          mInner->Refund(request);
          return true;
        },
        [](bool) { return GatewayOutcome::Ok; });
  }
  BillingResult Reload(const BillingRequest& request) override {
    return Timed(
        GatewayName::Billing, [&] { return mInner->Reload(request); }, OfBilling);
  }
  BillingResult CreditBill(const BillingRequest& request) override {
    return Timed(
        GatewayName::Billing, [&] { return mInner->CreditBill(request); }, OfBilling);
  }

 private:
  std::unique_ptr<BillingGateway> mInner;
};

class MeteredMobileMoney final : public MobileMoneyGateway {
 public:
  explicit MeteredMobileMoney(std::unique_ptr<MobileMoneyGateway> inner) : mInner(std::move(inner)) {}
  PayoutResult Pay(const PayoutRequest& request) override {
    return Timed(
        GatewayName::MobileMoney, [&] { return mInner->Pay(request); },
        [](PayoutResult result) { return result == PayoutResult::Paid ? GatewayOutcome::Ok : GatewayOutcome::Refused; });
  }

 private:
  std::unique_ptr<MobileMoneyGateway> mInner;
};

class MeteredDataBundles final : public DataBundleGateway {
 public:
  explicit MeteredDataBundles(std::unique_ptr<DataBundleGateway> inner) : mInner(std::move(inner)) {}
  void Grant(Connection& transaction, const DataGrant& grant) override {
    // Counted as soon as the inner call returns. The count is not part of `transaction`, so a
    // later rollback doesn't take it back.
    Timed(
        GatewayName::DataBundles,
        [&] {
          mInner->Grant(transaction, grant);
          return true;
        },
        [](bool) { return GatewayOutcome::Ok; });
  }

 private:
  std::unique_ptr<DataBundleGateway> mInner;
};

class MeteredSms final : public SmsSender {
 public:
  explicit MeteredSms(std::unique_ptr<SmsSender> inner) : mInner(std::move(inner)) {}
  bool Send(const SmsMessage& message) override {
    // Unlike the other gateways, a negative answer here counts as Failed, the same as a throw.
    return Timed(
        GatewayName::Sms, [&] { return mInner->Send(message); },
        [](bool sent) { return sent ? GatewayOutcome::Ok : GatewayOutcome::Failed; });
  }

 private:
  std::unique_ptr<SmsSender> mInner;
};

}  // namespace

// Takes over the gateway, which then lives as long as its wrapper. It must not be null, because
// calls go through the pointer unchecked.
std::unique_ptr<SubscriberDirectory> Metered(std::unique_ptr<SubscriberDirectory> inner) {
  return std::make_unique<MeteredDirectory>(std::move(inner));
}
std::unique_ptr<BillingGateway> Metered(std::unique_ptr<BillingGateway> inner) {
  return std::make_unique<MeteredBilling>(std::move(inner));
}
std::unique_ptr<MobileMoneyGateway> Metered(std::unique_ptr<MobileMoneyGateway> inner) {
  return std::make_unique<MeteredMobileMoney>(std::move(inner));
}
std::unique_ptr<DataBundleGateway> Metered(std::unique_ptr<DataBundleGateway> inner) {
  return std::make_unique<MeteredDataBundles>(std::move(inner));
}
std::unique_ptr<SmsSender> Metered(std::unique_ptr<SmsSender> inner) {
  return std::make_unique<MeteredSms>(std::move(inner));
}

}  // namespace brisko
