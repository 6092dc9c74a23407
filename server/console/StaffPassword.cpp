/*
 * Hashes and checks staff passwords with libsodium. A hash carries its own salt and cost, so
 * checking one needs no limits, while making one does. A login with an unknown name is meant to go
 * through UnknownStaffPasswordCheck, which does the same work against a made-up hash.
 */
#include "server/console/StaffPassword.h"

#include <sodium.h>

#include <stdexcept>

namespace brisko {
namespace {

constexpr std::size_t kShortest = 10;
constexpr std::size_t kLongest = 200;
// Measured: about 0.15 s on one core of the service's machines.
constexpr unsigned long long kModerateOps = 3;
// 128 shifted left by 20 is 134,217,728 bytes, taken for each hash or check while it runs.
constexpr std::size_t kModerateMemory = std::size_t{128} << 20;

// sodium_init may be called again and again: it returns 1 once started, and only a negative value
// is a failure.
void StartSodium() {
  if (sodium_init() < 0) throw std::runtime_error("libsodium failed to start");
}

// Made once, on the first login of an unknown name.
const std::string& MadeUpHash(PasswordLimits limits) {
  constexpr std::string_view kNobodys = "no staff has this password";
  if (limits == PasswordLimits::Moderate) {
    static const std::string moderate = HashStaffPassword(kNobodys, PasswordLimits::Moderate);
    return moderate;
  }
  static const std::string interactive = HashStaffPassword(kNobodys, PasswordLimits::Interactive);
  return interactive;
}

}  // namespace

PasswordLimits PasswordLimitsNamed(const std::string& name) {
  // Any name but "interactive" gives Moderate, so a misspelt setting gets the costlier hash.
  return name == "interactive" ? PasswordLimits::Interactive : PasswordLimits::Moderate;
}

std::string HashStaffPassword(std::string_view password, PasswordLimits limits) {
  StartSodium();
  const bool moderate = limits == PasswordLimits::Moderate;
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(hash, password.data(), password.size(),
                        moderate ? kModerateOps : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        moderate ? kModerateMemory : crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
    throw std::runtime_error("out of memory hashing a password");
  }
  // The buffer holds text ending in a zero byte, so it converts to a string directly.
  return hash;
}

bool StaffPasswordMatches(const std::string& hash, std::string_view password) {
  StartSodium();
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

bool UnknownStaffPasswordCheck(std::string_view password, PasswordLimits limits) {
  (void)StaffPasswordMatches(MadeUpHash(limits), password);
  // False whatever was typed, even the made-up password itself.
  return false;
}

std::optional<std::string> StaffPasswordProblem(std::string_view password) {
  if (password.size() < kShortest) return "a password needs " + std::to_string(kShortest) + " characters at least";
  if (password.size() > kLongest) return "a password may have " + std::to_string(kLongest) + " characters at most";
  for (const char c : password) {
    // The cast matters where char is signed: bytes of UTF-8 letters would be negative there and be
    // refused as control characters.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return "a password may not hold control characters";
  }
  return std::nullopt;
}

}  // namespace brisko
