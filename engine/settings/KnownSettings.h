#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <toml++/toml.h>

namespace brisko {

// The keys a loader reads, so that a key it does not know (a typo, a wrong
// case) is a start-up error instead of a setting silently ignored. The game
// and the service share one settings file: the root holds their two tables,
// and each loader checks the tables below its own.
class KnownSettings {
 public:
  // A dotted path the loader reads, e.g. "service.http.max_body_bytes".
  void Add(std::string_view path);

  // The first key in the table `scope` (and the tables below it), or among
  // the root's own keys, that is not known: a message naming it and the
  // nearest known key of its table, for example
  //   unknown setting "service.Mode" (the nearest known one is "service.mode")
  [[nodiscard]] std::optional<std::string> FindUnknown(const toml::table& root, std::string_view scope) const;

 private:
  std::optional<std::string> CheckTable(const toml::table& table, const std::string& path) const;
  [[nodiscard]] std::vector<std::string> KeysOf(const std::string& table) const;

  std::set<std::string, std::less<>> mPaths;
};

// The candidate closest to `key` in edit distance (a change of case costs
// little, so "Mode" finds "mode"); the first of equals; empty without any.
[[nodiscard]] std::string NearestKey(std::string_view key, const std::vector<std::string>& candidates);

}  // namespace brisko
