#pragma once

#include <string>
#include <typeinfo>

namespace brisko {

// "brisko::LerpMover" for messages that name a component's class.
[[nodiscard]] std::string TypeName(const std::type_info& type);

}  // namespace brisko
