#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brisko {

// Legacy texts as C++ string literals, the form they are kept in source
// code: printable ASCII stands as itself, any other byte as a \x escape. A
// literal is closed and reopened ("\x84" "A") where a hex digit follows an
// escape, so the escape cannot swallow it.
[[nodiscard]] std::string ToCppLiteral(std::string_view bytes);

// The bytes of one literal or several adjacent ones ("..." "..."), or of the
// inside of a literal given without its quotes. Nullopt and a reason when the
// text is not a literal.
[[nodiscard]] std::optional<std::string> FromCppLiteral(std::string_view literal, std::string* error);

}  // namespace brisko
