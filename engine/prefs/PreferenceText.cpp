/*
 * Parses without exceptions, then sorts each member of the top-level object into kept values or
 * dropped keys; an error returns with both still empty.
 */
#include "engine/prefs/PreferenceText.h"

#include <climits>
#include <cstdint>

#include <nlohmann/json.hpp>

namespace brisko {

PreferenceText ReadPreferenceText(std::string_view text) {
  PreferenceText read;
  const nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
  if (object.is_discarded()) {
    read.error = "is not valid JSON";
    return read;
  }
  if (!object.is_object()) {
    read.error = "is not a JSON object";
    return read;
  }
  for (const auto& [key, value] : object.items()) {
    // The parser stores non-negative integers as unsigned and negative ones as signed, so each
    // kind has its own range check: 2147483648 fails both and is dropped, as is 1.0, a float.
    if (value.is_string()) {
      read.values.emplace(key, value.get<std::string>());
    } else if (value.is_number_unsigned() && value.get<std::uint64_t>() <= INT_MAX) {
      read.values.emplace(key, static_cast<int>(value.get<std::uint64_t>()));
    } else if (value.is_number_integer() && !value.is_number_unsigned() && value.get<std::int64_t>() >= INT_MIN &&
               value.get<std::int64_t>() <= INT_MAX) {
      read.values.emplace(key, static_cast<int>(value.get<std::int64_t>()));
    } else {
      read.dropped.push_back(key);
    }
  }
  return read;
}

}  // namespace brisko
