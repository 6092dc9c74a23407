/*
 * Finds a named field in a raw query by cutting it at each '&' and counting the pieces that match.
 */
#include "server/routes/QueryString.h"

#include "protocol/FormEncoding.h"

namespace brisko {

QueryField FindQueryField(std::string_view query, std::string_view name) {
  QueryField field;
  while (!query.empty()) {
    const std::size_t amp = query.find('&');
    const std::string_view piece = query.substr(0, amp);
    query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
    // The '=' test keeps "id" from matching "idx=1". A bare "id" is not counted, but "id=" is.
    if (piece.size() > name.size() && piece.starts_with(name) && piece[name.size()] == '=') {
      ++field.count;
      field.value = UrlDecode(piece.substr(name.size() + 1));
    }
  }
  if (field.count != 1) field.value.reset();
  return field;
}

}  // namespace brisko
