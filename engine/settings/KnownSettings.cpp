/*
 * Finds keys in a settings table that no loader has asked for. Add collects the dotted paths a
 * loader reads, together with the tables that lead to them, in one sorted set. FindUnknown
 * compares the file with that set one table at a time, going down into nested tables, and stops at
 * the first stranger. NearestKey then picks the known key of the same table that takes the least
 * editing, as a hint for the message.
 */
#include "engine/settings/KnownSettings.h"

#include <algorithm>
#include <cctype>

namespace brisko {
namespace {

// The tables of the shared settings file's root.
constexpr std::string_view kRootTables[] = {"game", "service"};

// std::tolower is undefined for negative values, which a plain char can hold, hence the cast
// first.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Levenshtein distance in tenths: a letter that differs only in case costs 1,
// any other edit 10.
std::size_t Distance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j * 10;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i * 10;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      // "Mode" against "mode" costs 1 in all, while "mod" against "mode" costs 10 for the added
      // letter.
      const std::size_t change = a[i - 1] == b[j - 1] ? 0 : Lower(a[i - 1]) == Lower(b[j - 1]) ? 1 : 10;
      const std::size_t best = std::min({row[j] + 10, row[j - 1] + 10, diagonal + change});
      // The old row[j] is the diagonal neighbour of the next column, so it is saved before being
      // overwritten.
      diagonal = row[j];
      row[j] = best;
    }
  }
  return row[b.size()];
}

std::string Join(const std::string& table, std::string_view key) {
  return table.empty() ? std::string(key) : table + "." + std::string(key);
}

}  // namespace

// "game.signing.SaltA" adds "game", "game.signing" and the full path.
void KnownSettings::Add(std::string_view path) {
  // Every table on the way is known too.
  for (std::size_t dot = path.find('.'); dot != std::string_view::npos; dot = path.find('.', dot + 1)) {
    mPaths.emplace(path.substr(0, dot));
  }
  mPaths.emplace(path);
}

std::vector<std::string> KnownSettings::KeysOf(const std::string& table) const {
  std::vector<std::string> keys;
  if (table.empty()) {
    keys.assign(std::begin(kRootTables), std::end(kRootTables));
    return keys;
  }
  const std::string prefix = table + ".";
  // Paths sharing a prefix lie side by side in the sorted set, so the walk ends at the first that
  // differs. For "game", "signing" is kept and "signing.SaltA" skipped, as it belongs to the table
  // below.
  for (auto it = mPaths.lower_bound(prefix); it != mPaths.end() && it->starts_with(prefix); ++it) {
    const std::string_view rest = std::string_view(*it).substr(prefix.size());
    if (rest.find('.') == std::string_view::npos) keys.emplace_back(rest);
  }
  return keys;
}

std::optional<std::string> KnownSettings::CheckTable(const toml::table& table, const std::string& path) const {
  const std::vector<std::string> known = KeysOf(path);
  for (const auto& [name, node] : table) {
    const std::string key(name.str());
    if (std::find(known.begin(), known.end(), key) == known.end()) {
      std::string message = "unknown setting \"" + Join(path, key) + "\"";
      const std::string nearest = NearestKey(key, known);
      if (!nearest.empty()) message += " (the nearest known one is \"" + Join(path, nearest) + "\")";
      return message;
    }
    // A known name that should hold values, not a table, is read (and
    // refused) by the loader itself.
    if (const auto* inner = node.as_table(); inner != nullptr && !path.empty()) {
      if (auto problem = CheckTable(*inner, Join(path, key))) return problem;
    }
  }
  return std::nullopt;
}

std::optional<std::string> KnownSettings::FindUnknown(const toml::table& root, std::string_view scope) const {
  // At the root only the names are compared, since CheckTable does not descend from an empty path.
  // Keys inside the other program's table are therefore left alone.
  if (auto problem = CheckTable(root, "")) return problem;
  const auto* table = root.get_as<toml::table>(scope);
  if (table == nullptr) return std::nullopt;
  return CheckTable(*table, std::string(scope));
}

std::string NearestKey(std::string_view key, const std::vector<std::string>& candidates) {
  std::string nearest;
  // Any distance is below this, so a hint is found however little the key resembles the
  // candidates.
  std::size_t best = SIZE_MAX;
  for (const std::string& candidate : candidates) {
    const std::size_t distance = Distance(key, candidate);
    if (distance < best) {
      best = distance;
      nearest = candidate;
    }
  }
  return nearest;
}

}  // namespace brisko
