// The access-token reader: the whole token, and its claims behind the
// signature (where only our own tokens get to).
#include "fuzz/FuzzInput.h"
#include "server/auth/Jwt.h"
#include "server/auth/TokenClaims.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brisko;
  static const Jwt jwt("fuzzing-secret-of-thirty-two-chars!");
  const std::string_view text = FuzzText(data, size);
  (void)jwt.Verify(text, 1000);
  if (const auto claims = ReadTokenClaims(text)) {
    // A token signed for those claims verifies to them.
    const auto verified = jwt.Verify(jwt.Sign(claims->subject, claims->generation, 1000), 1000);
    FuzzCheck(verified && verified->subject == claims->subject && verified->generation == claims->generation);
  }
  return 0;
}
