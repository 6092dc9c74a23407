/*
 * Pulls three claims out of a token's payload while the JSON parser runs, without building a
 * document. The parser calls ClaimsReader for each key and value; key() remembers which claim
 * comes next, and the value that follows fills or clears it. Nesting depth keeps members of inner
 * objects out. ReadTokenClaims judges the collected state once parsing has ended.
 */
#include "server/auth/TokenClaims.h"

#include <nlohmann/json.hpp>

namespace brisko {
namespace {

// SAX events of the claims object; only members at depth 1 are looked at.
class ClaimsReader : public nlohmann::json_sax<nlohmann::json> {
 public:
  std::optional<std::string> subject;
  std::optional<std::int64_t> generation;
  std::optional<std::int64_t> expiresAt;
  bool badExpiry = false;  // "exp" of another type
  bool isObject = false;

  bool null() override { return OtherValue(); }
  bool boolean(bool) override { return OtherValue(); }
  bool number_integer(number_integer_t value) override { return Integer(value); }
  // The parser reports integers without a minus sign here and negative ones through
  // number_integer, so both have to lead to Integer.
  bool number_unsigned(number_unsigned_t value) override { return Integer(static_cast<std::int64_t>(value)); }
  bool number_float(number_float_t, const string_t&) override { return OtherValue(); }
  bool binary(binary_t&) override { return OtherValue(); }
  bool string(string_t& value) override {
    if (AtTop() && mKey == Key::Subject) {
      subject = std::move(value);
      mKey = Key::None;
      return true;
    }
    return OtherValue();
  }
  bool start_object(std::size_t) override {
    // Only the outermost value counts, so a top-level array stays refused even if it holds
    // objects.
    if (mDepth == 0) isObject = true;
    return Open();
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(); }
  bool end_array() override { return Close(); }
  bool key(string_t& name) override {
    if (mDepth == 1) {
      // Any other name sets None, so its value is skipped and cannot land in the claim read before
      // it.
      mKey = name == "sub" ? Key::Subject : name == "gen" ? Key::Generation : name == "exp" ? Key::Expiry : Key::None;
    }
    return true;
  }
  // Returning false makes sax_parse fail, which rejects the whole text.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  enum class Key { None, Subject, Generation, Expiry };

  [[nodiscard]] bool AtTop() const { return mDepth == 1; }

  bool Integer(std::int64_t value) {
    if (AtTop() && (mKey == Key::Expiry || mKey == Key::Generation)) {
      (mKey == Key::Expiry ? expiresAt : generation) = value;
      // A valid later "exp" makes up for an earlier bad one: {"exp":"x","exp":5} ends with 5.
      if (mKey == Key::Expiry) badExpiry = false;
      mKey = Key::None;
      return true;
    }
    return OtherValue();
  }

  // A value of the wrong type for its claim clears what an earlier member
  // of the same name gave, as the last member wins.
  bool OtherValue() {
    if (AtTop()) {
      if (mKey == Key::Subject) subject.reset();
      if (mKey == Key::Generation) generation.reset();
      if (mKey == Key::Expiry) {
        expiresAt.reset();
        badExpiry = true;
      }
      mKey = Key::None;
    }
    return true;
  }

  bool Open() {
    // An object or array is a wrong type for any claim. This must run before the depth goes up, as
    // it acts only at depth 1.
    OtherValue();
    ++mDepth;
    return true;
  }
  bool Close() {
    --mDepth;
    return true;
  }

  int mDepth = 0;
  Key mKey = Key::None;
};

}  // namespace

std::optional<TokenClaims> ReadTokenClaims(std::string_view json) {
  ClaimsReader reader;
  // A missing "exp" is accepted, but one whose last value was no integer is not.
  if (!nlohmann::json::sax_parse(json, &reader) || !reader.isObject || !reader.subject || !reader.generation ||
      reader.badExpiry) {
    return std::nullopt;
  }
  return TokenClaims{std::move(*reader.subject), *reader.generation, reader.expiresAt};
}

}  // namespace brisko
