// The URL-encoded form parser of the service and the game.
#include "fuzz/FuzzInput.h"
#include "protocol/FormEncoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brisko;
  const std::string_view text = FuzzText(data, size);
  (void)UrlDecode(text);
  (void)PathSegmentDecode(text);
  if (const auto form = ParseForm(text)) {
    // What was read, written again, reads back the same.
    const auto again = ParseForm(EncodeForm(*form));
    FuzzCheck(again && again->size() == form->size());
    for (std::size_t i = 0; i < form->size(); ++i) {
      FuzzCheck((*again)[i].name == (*form)[i].name && (*again)[i].value == (*form)[i].value);
    }
  }
  return 0;
}
