// The preference file's text, as the game reads it at start.
#include <nlohmann/json.hpp>

#include "engine/prefs/PreferenceText.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brisko;
  const PreferenceText read = ReadPreferenceText(FuzzText(data, size));
  FuzzCheck(read.error.empty() || (read.values.empty() && read.dropped.empty()));
  if (!read.error.empty()) return 0;
  // Saved as the store saves it, it reads back the same.
  nlohmann::json object = nlohmann::json::object();
  for (const auto& [key, value] : read.values) {
    std::visit([&object, &key = key](const auto& v) { object[key] = v; }, value);
  }
  const PreferenceText again = ReadPreferenceText(object.dump(1, '\t', false, nlohmann::json::error_handler_t::replace));
  FuzzCheck(again.error.empty() && again.dropped.empty() && again.values.size() == read.values.size());
  return 0;
}
