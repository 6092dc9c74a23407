// The prize draw's "|"-separated replies.
#include "fuzz/FuzzInput.h"
#include "protocol/DrawReplies.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brisko;
  const std::string_view body = FuzzText(data, size);
  std::size_t bars = 0;
  for (char c : body) bars += c == '|' ? 1 : 0;
  // Empty fields count as well: "a||b" has two bars and must give three fields, and an empty body
  // one.
  FuzzCheck(DrawFields(body).size() == bars + 1);
  (void)ReadDrawUserDetails(body);
  if (const auto numbers = ReadDrawNumbers(body)) FuzzCheck(bars >= 5);
  const DrawPrizes prizes = ReadDrawPrizes(body);
  // A prize needs nine fields, so eight bars; the other kinds may come with fewer.
  FuzzCheck(prizes.kind != DrawPrizes::Kind::Prize || bars >= 8);
  (void)IsDrawClaimSuccess(body);
  return 0;
}
