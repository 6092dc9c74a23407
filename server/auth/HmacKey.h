#pragma once

#include <array>
#include <string_view>

struct evp_mac_ctx_st;

namespace brisko {

// An HMAC-SHA256 key set up once: every signature starts from a copy of the
// keyed state instead of fetching the algorithm and hashing the key again.
// Safe to use from several threads at once.
class HmacKey {
 public:
  using Mac = std::array<unsigned char, 32>;

  explicit HmacKey(std::string_view key);
  ~HmacKey();
  HmacKey(const HmacKey&) = delete;
  HmacKey& operator=(const HmacKey&) = delete;

  [[nodiscard]] Mac Sign(std::string_view data) const;

 private:
  evp_mac_ctx_st* mKeyed = nullptr;
};

}  // namespace brisko
