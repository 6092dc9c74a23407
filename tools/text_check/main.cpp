// brisko-text-check: fails, naming each, while a text the player reads lacks
// its Sinhala or Tamil variant (the build runs it after the text table).
#include <iostream>

#include "game/common/texts/TextTableCheck.h"

int main() {
  const auto problems = brisko::TextTableProblems();
  for (const auto& problem : problems) std::cerr << "text table: " << problem << "\n";
  return problems.empty() ? 0 : 1;
}
