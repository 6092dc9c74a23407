/*
 * Keys an OpenSSL HMAC context once in the constructor and signs from duplicates of it. The keyed
 * context is not changed after construction, which is what lets threads share it.
 */
#include "server/auth/HmacKey.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace brisko {
namespace {

struct MacContextDeleter {
  void operator()(EVP_MAC_CTX* context) const { EVP_MAC_CTX_free(context); }
};
using MacContext = std::unique_ptr<EVP_MAC_CTX, MacContextDeleter>;

}  // namespace

HmacKey::HmacKey(std::string_view key) {
  EVP_MAC* hmac = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
  if (hmac == nullptr) throw std::runtime_error("HMAC is not available");
  mKeyed = EVP_MAC_CTX_new(hmac);
  EVP_MAC_free(hmac);  // the context keeps its own reference
  char digest[] = "SHA256";
  // A length of 0 makes OpenSSL measure the zero-terminated digest name itself.
  const OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0),
                               OSSL_PARAM_construct_end()};
  if (mKeyed == nullptr ||
      EVP_MAC_init(mKeyed, reinterpret_cast<const unsigned char*>(key.data()), key.size(), params) != 1) {
    // The destructor does not run when a constructor throws, so the context is freed here; freeing
    // null does nothing.
    EVP_MAC_CTX_free(mKeyed);
    throw std::runtime_error("cannot set up the HMAC key");
  }
}

HmacKey::~HmacKey() { EVP_MAC_CTX_free(mKeyed); }

HmacKey::Mac HmacKey::Sign(std::string_view data) const {
  // Updating and finalising use up a context's state, so they work on this copy, freed on every
  // way out.
  const MacContext context(EVP_MAC_CTX_dup(mKeyed));
  Mac mac{};
  std::size_t length = 0;
  const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
  if (!context || EVP_MAC_update(context.get(), bytes, data.size()) != 1 ||
      EVP_MAC_final(context.get(), mac.data(), &length, mac.size()) != 1 || length != mac.size()) {
    throw std::runtime_error("HMAC failed");
  }
  return mac;
}

}  // namespace brisko
