// The readers of the service's JSON replies, as the game reads them.
#include "fuzz/FuzzInput.h"
#include "protocol/Replies.h"

namespace {

// A reply read, written and read again is read the same way.
template <class Record>
void RoundTrip(std::string_view body) {
  using namespace brisko;
  const auto read = ReadReply<Record>(body);
  if (!read) return;
  const std::string written = WriteReply(*read.record);
  const auto again = ReadReply<Record>(written);
  FuzzCheck(again && WriteReply(*again.record) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brisko;
  const std::string_view body = FuzzText(data, size);
  RoundTrip<FromJsonOBMobile>(body);
  RoundTrip<RateLimitCheck>(body);
  RoundTrip<FromJsonOBtoken>(body);
  RoundTrip<FromJsonOBHealth>(body);
  RoundTrip<FromJsonOBLeaderBoard>(body);
  RoundTrip<FromJsonOBDailyLeaderBoard>(body);
  RoundTrip<FromJsonOBDaily>(body);
  RoundTrip<FromJsonOBVexaPoints>(body);
  RoundTrip<FromJsonOBStart>(body);
  RoundTrip<FromJsonOBNonceRequest>(body);
  RoundTrip<FromJsonOBRewardHit>(body);
  RoundTrip<FromJsonOBDraw>(body);
  RoundTrip<FromJsonOBAddPack>(body);
  return 0;
}
