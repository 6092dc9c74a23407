// A request as the service reads it off the wire: head, body, limits.
#include "fuzz/FuzzInput.h"
#include "protocol/FormEncoding.h"
#include "server/request/RequestHead.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brisko;
  const auto parsed = ParseRequest(FuzzText(data, size), RequestLimits{1024, 4096});
  // A refusal of 0 or one of these three statuses; any other number aborts the run.
  FuzzCheck(parsed.refusal == 0 || parsed.refusal == 400 || parsed.refusal == 413 || parsed.refusal == 431);
  if (parsed.request) {
    const HttpRequest view = ViewOf(*parsed.request, "192.0.2.1");
    FuzzCheck(view.path.find('?') == std::string_view::npos);
    // The same 4096 as in the limits given to ParseRequest, so the two must change together.
    FuzzCheck(view.body.size() <= 4096);
    if (IsFormContentType(view.contentType)) (void)ParseForm(view.body);
  }
  return 0;
}
