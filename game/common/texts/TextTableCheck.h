#pragma once

#include <string>
#include <vector>

namespace brisko {

// What is wrong with the text table and the texts files that fill it: a
// translated row without its Sinhala or Tamil text, a file's text for no row
// or for a row shown in one language only, a text written twice. Empty when
// all is well; the build stops on anything here.
[[nodiscard]] std::vector<std::string> TextTableProblems();

}  // namespace brisko
